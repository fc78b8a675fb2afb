// Turns the CSV text of one table into its list message, field by field through reflection.
#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

#include "CsvReader.h"
#include "Diagnostics.h"
#include "TableRegistry.h"

namespace tablelib {

// Where the cells of one row came from.
struct RowSource {
  int line = 1;
  std::vector<int> columns;  // by field index of the row message (0 when the cell is absent)
};

// A table read from CSV: the list message (a generated type, so it can be cast to e.g.
// tessaline::HOUSE_ARRAY) plus the source position of every row and cell.
struct CompiledTable {
  const TableInfo* info = nullptr;
  std::string file;
  std::unique_ptr<google::protobuf::Message> list;
  std::vector<RowSource> rows;  // parallel to `items`

  int RowCount() const { return static_cast<int>(rows.size()); }
  const google::protobuf::Message& Row(int row) const;
  // The cell of `field` in `row`; row -1 or a row past the end gives the header line.
  SourceLocation Where(int row, const google::protobuf::FieldDescriptor* field) const;
  // Field of the row message by name; throws std::logic_error if the schema lacks it.
  const google::protobuf::FieldDescriptor* Field(const std::string& name) const;
};

// Fills `out` from `csv`. The first record is the header: every field of the row message,
// once each, in any order. Each further record is one row; an empty cell leaves the field at
// its default. Unknown, repeated or missing columns, rows with the wrong number of cells and
// cells that are not a number of the field's type are errors. Returns false on any error.
bool CompileTable(const TableInfo& info, const CsvDocument& csv, CompiledTable& out, Diagnostics& diags);

// The bytes of the table file: the list message in the standard wire format, serialized
// deterministically so that the same rows always give the same bytes, sealed with the table's
// name, its schema's fingerprint and a checksum (wm::TableStamp).
std::string SerializeTable(const CompiledTable& table);

}  // namespace tablelib
