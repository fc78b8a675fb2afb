// Looks up the table message types in the generated descriptor pool.
#include "TableRegistry.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace tablelib {
namespace {

namespace pb = google::protobuf;

// The order here is the order of AllTables, and so the order in which TableSet::Load reads and
// reports.
constexpr std::array<std::string_view, 17> kTableNames = {
    "achieve", "dailybonus", "dailytasks",  "garbage", "guestnum", "guide", "house", "iap",      "language",
    "level",   "levelopen",  "luckyrandom", "newcity", "person",   "site",  "sound", "superstar"};

TableInfo Describe(std::string_view name) {
  std::string upper(name);
  // The cast to unsigned char is needed because toupper is undefined for negative values. "house"
  // becomes HOUSE, giving the list name tessaline.HOUSE_ARRAY.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string listName = "tessaline." + upper + "_ARRAY";
  TableInfo info;
  info.name = std::string(name);
  info.list = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(listName);
  if (info.list == nullptr) throw std::logic_error("no generated message type " + listName);
  info.items = info.list->FindFieldByNumber(1);
  if (info.items == nullptr || info.items->name() != "items" || !info.items->is_repeated() ||
      info.items->message_type() == nullptr) {
    throw std::logic_error(listName + " must hold `repeated <ROW> items = 1`");
  }
  info.row = info.items->message_type();
  return info;
}

}  // namespace

const std::vector<TableInfo>& AllTables() {
  // Built on the first call and never changed afterwards, so pointers to its elements stay valid
  // for the rest of the program; CompiledTable::info relies on that. If Describe throws, the
  // static stays uninitialised and the next call tries again.
  static const std::vector<TableInfo> tables = [] {
    std::vector<TableInfo> all;
    for (std::string_view name : kTableNames) all.push_back(Describe(name));
    return all;
  }();
  return tables;
}

const TableInfo* FindTable(std::string_view name) {
  for (const TableInfo& t : AllTables()) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace tablelib
