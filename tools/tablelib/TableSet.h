// Reading a folder of table CSVs, and writing compiled table files only when they change.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"
#include "TableCompiler.h"

namespace tablelib {

// The compiled tables of one data folder, in load order. Tables that failed to compile are
// left out; their errors are in the Diagnostics passed to Load.
class TableSet {
 public:
  // Reads `<dir>/<table>.csv` for every table (or only those named in `only`, when not empty).
  // A missing CSV, a CSV that belongs to no table, and every CSV or cell error are reported.
  // File names in messages are `dir / name` as given, so relative folders stay relative.
  void Load(const std::filesystem::path& dir, Diagnostics& diags, const std::vector<std::string>& only = {});

  // Compiles CSV text that is already in memory (tests use this for small fixtures).
  bool Add(const TableInfo& info, std::string_view csvText, const std::string& file, Diagnostics& diags);

  const CompiledTable* Find(std::string_view name) const;
  const std::vector<CompiledTable>& Tables() const { return tables_; }

 private:
  std::vector<CompiledTable> tables_;
};

// Whole-file read; false (with `error` set) if the file cannot be opened.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string& error);

enum class WriteResult { kUnchanged, kWritten, kFailed };

// Writes `bytes` to `path` unless it already holds exactly them, so that an untouched table
// keeps its time stamp and nothing downstream rebuilds. Creates missing folders; replaces the
// file through a temporary so that a reader never sees half a table.
WriteResult WriteIfChanged(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace tablelib
