// Reflection-driven CSV to message conversion; knows field types, never particular tables.
#include "TableCompiler.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <stdexcept>

#include "NumberText.h"
#include "config/TableStamp.h"

namespace tablelib {
namespace {

namespace pb = google::protobuf;
using FD = pb::FieldDescriptor;

// Accepts single scalar fields only; repeated, enum and message fields are refused. ReadHeader
// relies on this twice: to reject a column, and to excuse a field that no column could supply. A
// type accepted here also needs a case in SetField, whose default stores nothing yet reports
// success.
bool SupportedType(const FD* field) {
  if (field->is_repeated()) return false;
  switch (field->cpp_type()) {
    case FD::CPPTYPE_INT32:
    case FD::CPPTYPE_INT64:
    case FD::CPPTYPE_UINT32:
    case FD::CPPTYPE_UINT64:
    case FD::CPPTYPE_FLOAT:
    case FD::CPPTYPE_DOUBLE:
    case FD::CPPTYPE_BOOL:
    case FD::CPPTYPE_STRING:
      return true;
    default:
      return false;
  }
}

std::string Describe(NumberError e, const std::string& text, const FD* field) {
  const std::string type = field->type_name();
  if (e == NumberError::kOutOfRange)
    return "\"" + text + "\" is out of range for " + type + " field " + field->name();
  return "\"" + text + "\" is not a valid " + type + " for field " + field->name();
}

// Stores one non-empty cell into `row`; returns an error message, empty on success.
std::string SetField(pb::Message& row, const FD* field, const std::string& text) {
  const pb::Reflection* r = row.GetReflection();
  // Stays kNone in the bool and string cases, which have no numeric parse to fail, so the return
  // at the end gives an empty message for them.
  NumberError e = NumberError::kNone;
  switch (field->cpp_type()) {
    case FD::CPPTYPE_INT32: {
      std::int32_t v = 0;
      // The field is set only after a clean parse, so a bad cell leaves it unset instead of
      // holding a 0 or a partial value. The other numeric cases follow the same rule.
      if ((e = ParseInt32(text, v)) == NumberError::kNone) r->SetInt32(&row, field, v);
      break;
    }
    case FD::CPPTYPE_INT64: {
      std::int64_t v = 0;
      if ((e = ParseInt64(text, v)) == NumberError::kNone) r->SetInt64(&row, field, v);
      break;
    }
    case FD::CPPTYPE_UINT32: {
      std::uint32_t v = 0;
      if ((e = ParseUInt32(text, v)) == NumberError::kNone) r->SetUInt32(&row, field, v);
      break;
    }
    case FD::CPPTYPE_UINT64: {
      std::uint64_t v = 0;
      if ((e = ParseUInt64(text, v)) == NumberError::kNone) r->SetUInt64(&row, field, v);
      break;
    }
    case FD::CPPTYPE_FLOAT: {
      float v = 0;
      if ((e = ParseFloat(text, v)) == NumberError::kNone) r->SetFloat(&row, field, v);
      break;
    }
    case FD::CPPTYPE_DOUBLE: {
      double v = 0;
      if ((e = ParseDouble(text, v)) == NumberError::kNone) r->SetDouble(&row, field, v);
      break;
    }
    case FD::CPPTYPE_BOOL:
      // The match is exact and case-sensitive: "TRUE" or "yes" is an error, not false.
      if (text != "true" && text != "false" && text != "1" && text != "0") {
        return "\"" + text + "\" is not a bool (true, false, 1 or 0) for field " + field->name();
      }
      r->SetBool(&row, field, text == "true" || text == "1");
      break;
    case FD::CPPTYPE_STRING:
      r->SetString(&row, field, text);
      break;
    default:
      break;
  }
  return e == NumberError::kNone ? std::string() : Describe(e, text, field);
}

// Maps header cells to fields; returns false on an unknown, unsupported or doubled column.
bool ReadHeader(const TableInfo& info, const CsvDocument& csv, std::vector<const FD*>& byColumn,
                Diagnostics& diags) {
  // Needs at least one record; CompileTable returns before this call when there are none.
  const CsvRecord& header = csv.records.front();
  // Indexed by the field's position within the message, from 0, not by its number in the schema.
  std::vector<bool> seen(static_cast<std::size_t>(info.row->field_count()), false);
  bool ok = true;
  for (const CsvCell& cell : header.cells) {
    const FD* field = info.row->FindFieldByName(cell.text);
    const SourceLocation at{csv.file, cell.line, cell.column};
    if (field == nullptr) {
      diags.Error(at,
                  "unknown column \"" + cell.text + "\": " + info.row->full_name() + " has no such field");
      ok = false;
    } else if (!SupportedType(field)) {
      diags.Error(at, "column \"" + cell.text + "\" has a type tables cannot hold");
      ok = false;
    } else if (seen[static_cast<std::size_t>(field->index())]) {
      diags.Error(at, "column \"" + cell.text + "\" appears twice");
      ok = false;
    } else {
      seen[static_cast<std::size_t>(field->index())] = true;
    }
    // Pushed even when null or rejected, so that entry c keeps matching cell c. ReadRow never
    // meets such an entry, because the false result ends the compile.
    byColumn.push_back(field);
  }
  // A misspelt header cell is therefore reported twice: once as an unknown column, and once here
  // as the missing field it should have named.
  for (int i = 0; i < info.row->field_count(); ++i) {
    if (!seen[static_cast<std::size_t>(i)] && SupportedType(info.row->field(i))) {
      diags.Error({csv.file, header.line, 1}, "missing column \"" + info.row->field(i)->name() + "\"");
      ok = false;
    }
  }
  return ok;
}

// A wrong cell count rejects the row before anything is stored, since the cells may have shifted
// under the wrong columns. A bad value only marks the row as failed, so the faults in its later
// cells are reported in the same run.
bool ReadRow(const CsvRecord& record, const std::vector<const FD*>& byColumn, const std::string& file,
             pb::Message& row, RowSource& source, Diagnostics& diags) {
  if (record.cells.size() != byColumn.size()) {
    // Points at the first surplus cell, or at the last one present when the row is short: with 3
    // columns, a row of 5 cells gives cells[3] and a row of 2 gives cells[1].
    const CsvCell& at =
        record.cells.size() > byColumn.size() ? record.cells[byColumn.size()] : record.cells.back();
    diags.Error({file, at.line, at.column}, "row has " + std::to_string(record.cells.size()) +
                                                " cells but the header has " +
                                                std::to_string(byColumn.size()));
    return false;
  }
  bool ok = true;
  for (std::size_t c = 0; c < byColumn.size(); ++c) {
    const CsvCell& cell = record.cells[c];
    const FD* field = byColumn[c];
    // Recorded before the empty test, so Where can also point at a cell that was left blank.
    source.columns[static_cast<std::size_t>(field->index())] = cell.column;
    if (cell.text.empty()) continue;  // absent field: reads as its default
    const std::string error = SetField(row, field, cell.text);
    if (!error.empty()) {
      diags.Error({file, cell.line, cell.column}, error);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

// The index is not checked here; callers keep it from 0 to RowCount() - 1.
const pb::Message& CompiledTable::Row(int row) const {
  return list->GetReflection()->GetRepeatedMessage(*list, info->items, row);
}

SourceLocation CompiledTable::Where(int row, const FD* field) const {
  if (row < 0 || row >= RowCount()) return {file, 1, 1};
  const RowSource& source = rows[static_cast<std::size_t>(row)];
  const int column = field != nullptr ? source.columns[static_cast<std::size_t>(field->index())] : 1;
  // Column 0 means no cell was recorded for the field, as in a row rejected for its cell count;
  // the start of the line is given instead.
  return {file, source.line, column > 0 ? column : 1};
}

const FD* CompiledTable::Field(const std::string& name) const {
  const FD* field = info->row->FindFieldByName(name);
  if (field == nullptr) throw std::logic_error(info->row->full_name() + " has no field " + name);
  return field;
}

// `out` keeps a pointer to `info`, which must outlive it. Earlier contents of `out` are replaced,
// and after a failure it may hold only part of the table.
bool CompileTable(const TableInfo& info, const CsvDocument& csv, CompiledTable& out, Diagnostics& diags) {
  out.info = &info;
  out.file = csv.file;
  // The generated factory creates the real generated class, not a dynamic message, which is what
  // makes casting the list to its own type valid.
  out.list.reset(pb::MessageFactory::generated_factory()->GetPrototype(info.list)->New());
  out.rows.clear();
  if (csv.records.empty()) {
    diags.Error({csv.file, 1, 1}, "table has no header row");
    return false;
  }
  std::vector<const FD*> byColumn;
  bool ok = ReadHeader(info, csv, byColumn, diags);
  // Rows cannot be read after a header fault: `byColumn` may hold null entries, which ReadRow
  // would dereference.
  if (!ok) return false;
  const pb::Reflection* r = out.list->GetReflection();
  for (std::size_t i = 1; i < csv.records.size(); ++i) {
    const CsvRecord& record = csv.records[i];
    // The list owns the new message. It is added before parsing and stays even if the row fails,
    // so that list and `rows` keep the same indexes: record 1 becomes row 0 in both.
    pb::Message* row = r->AddMessage(out.list.get(), info.items);
    RowSource source;
    source.line = record.line;
    source.columns.assign(static_cast<std::size_t>(info.row->field_count()), 0);
    // ReadRow stands left of && so that it still runs after an earlier row has failed; swapped,
    // the first bad row would hide the errors in all later ones.
    ok = ReadRow(record, byColumn, csv.file, *row, source, diags) && ok;
    out.rows.push_back(std::move(source));
  }
  return ok;
}

std::string SerializeTable(const CompiledTable& table) {
  std::string bytes;
  {
    // The inner scope matters: `coded` and then `stream` must be destroyed before `bytes` is used,
    // because only then is buffered output flushed and the string trimmed to the length actually
    // written.
    pb::io::StringOutputStream stream(&bytes);
    pb::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    table.list->SerializeToCodedStream(&coded);
  }
  return wm::TableStamp::Seal(table.info->name, *table.info->list, std::move(bytes));
}

}  // namespace tablelib
