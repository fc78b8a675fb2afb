// The seventeen configuration tables and their message types, found by name through reflection.
#pragma once

#include <google/protobuf/descriptor.h>

#include <string>
#include <string_view>
#include <vector>

namespace tablelib {

struct TableInfo {
  std::string name;                                          // lower case: file stem of .csv and .bin
  const google::protobuf::Descriptor* list = nullptr;        // e.g. tessaline.HOUSE_ARRAY
  const google::protobuf::Descriptor* row = nullptr;         // e.g. tessaline.HOUSE
  const google::protobuf::FieldDescriptor* items = nullptr;  // the repeated row field
};

// Every table in the order the game loads them. The message types come from the generated
// descriptor pool: table "house" is tessaline.HOUSE_ARRAY with `repeated HOUSE items = 1`.
// Throws std::logic_error if a schema is missing, which means the generated code was not linked.
const std::vector<TableInfo>& AllTables();

// The table of that name, or nullptr.
const TableInfo* FindTable(std::string_view name);

}  // namespace tablelib
