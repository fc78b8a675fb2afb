// Folder loading of table CSVs and change-only writes of table files.
#include "TableSet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace tablelib {

namespace fs = std::filesystem;

bool ReadFileBytes(const fs::path& path, std::string& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open file";
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read file";
    return false;
  }
  return true;
}

WriteResult WriteIfChanged(const fs::path& path, std::string_view bytes, std::string& error) {
  std::string existing;
  std::string ignored;
  // A file that is missing or cannot be read counts as changed, so its read error is dropped and
  // the write goes ahead.
  if (ReadFileBytes(path, existing, ignored) && existing == bytes) return WriteResult::kUnchanged;
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create folder " + path.parent_path().string() + ": " + ec.message();
    return WriteResult::kFailed;
  }
  fs::path temp = path;
  // The temporary sits beside the target, "house.bin.tmp" for "house.bin", so the rename stays
  // within one folder and file system.
  temp += ".tmp";
  {
    // The scope closes the stream before the rename, which flushes its buffer and releases the
    // handle; Windows may refuse to rename a file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temp.string();
      return WriteResult::kFailed;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    // This call overwrites `ec`, so the message above has to be built first.
    fs::remove(temp, ec);
    return WriteResult::kFailed;
  }
  return WriteResult::kWritten;
}

bool TableSet::Add(const TableInfo& info, std::string_view csvText, const std::string& file,
                   Diagnostics& diags) {
  CsvDocument csv;
  if (!ReadCsv(csvText, file, csv, diags)) return false;
  CompiledTable table;
  if (!CompileTable(info, csv, table, diags)) return false;
  // Reached only when reading and compiling both succeeded, so a failed Add keeps the earlier
  // version of the table. A replacement moves to the end of the list.
  tables_.erase(
      std::remove_if(tables_.begin(), tables_.end(), [&](const CompiledTable& t) { return t.info == &info; }),
      tables_.end());
  tables_.push_back(std::move(table));
  return true;
}

void TableSet::Load(const fs::path& dir, Diagnostics& diags, const std::vector<std::string>& only) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    diags.Error({dir.string(), 1, 1}, "table folder does not exist");
    return;
  }
  // Directory iteration has no defined order; the sorted set makes the messages come out the same
  // on each run. Strays are reported even when `only` narrows the load.
  std::set<std::string> stray;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".csv" && FindTable(entry.path().stem().string()) == nullptr) {
      stray.insert(entry.path().filename().string());
    }
  }
  for (const std::string& name : stray) {
    diags.Error({(dir / name).string(), 1, 1},
                "no table is named \"" + fs::path(name).stem().string() + "\"");
  }
  for (const TableInfo& info : AllTables()) {
    if (!only.empty() && std::find(only.begin(), only.end(), info.name) == only.end()) continue;
    const fs::path path = dir / (info.name + ".csv");
    std::string text;
    std::string error;
    if (!ReadFileBytes(path, text, error)) {
      diags.Error({path.string(), 1, 1}, error + " (every table needs its CSV)");
      continue;
    }
    // The result is ignored because the errors are already in `diags`, and the remaining tables
    // should still load.
    Add(info, text, path.string(), diags);
  }
  // A misspelt name matches nothing in the loop above and would otherwise be skipped silently.
  for (const std::string& name : only) {
    if (FindTable(name) == nullptr)
      diags.Error({(dir / (name + ".csv")).string(), 1, 1}, "no table is named \"" + name + "\"");
  }
}

// The pointer refers into `tables_`, so a later Add or Load can invalidate it.
const CompiledTable* TableSet::Find(std::string_view name) const {
  for (const CompiledTable& t : tables_) {
    if (t.info->name == name) return &t;
  }
  return nullptr;
}

}  // namespace tablelib
