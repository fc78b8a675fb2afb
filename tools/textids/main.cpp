// textids: writes the header of text ids named after their English text (TextIdNames) from the
// language table, so screens name the texts they show instead of retyping their numbers.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CsvReader.h"
#include "Diagnostics.h"
#include "TableSet.h"
#include "TextIdNames.h"

namespace fs = std::filesystem;
using namespace tablelib;

// Reads the language table's CSV, finds the id and English columns by their titles, collects one
// entry per row and hands them to TextIdsHeader for the text to write. Each step runs only if the
// one before it succeeded; a failure prints its reason to stderr and returns 1. Writing comes
// last, so a single bad row stops the run before the output is touched.
int main(int argc, char** argv) {
  CLI::App app{"Writes the C++ header of the language table's text ids; rewritten only when its bytes change."};
  std::string table;
  std::string out;
  app.add_option("--table", table, "the language table's CSV")->required();
  app.add_option("--out", out, "header to write")->required();
  CLI11_PARSE(app, argc, argv);

  std::string text;
  std::string error;
  if (!ReadFileBytes(table, text, error)) {
    std::cerr << "textids: " << error << '\n';
    return 1;
  }
  Diagnostics diags;
  CsvDocument doc;
  if (!ReadCsv(text, table, doc, diags) || doc.records.empty()) {
    diags.Print(std::cerr);
    std::cerr << "textids: cannot read " << table << '\n';
    return 1;
  }
  const std::vector<CsvCell>& header = doc.records.front().cells;
  // -1 means not found yet, which lets the check below tell a missing column from column 0.
  int idColumn = -1;
  int englishColumn = -1;
  for (std::size_t c = 0; c < header.size(); ++c) {
    if (header[c].text == "int_id") idColumn = int(c);
    if (header[c].text == "string_en") englishColumn = int(c);
  }
  if (idColumn < 0 || englishColumn < 0) {
    std::cerr << "textids: " << table << " has no int_id or string_en column\n";
    return 1;
  }
  std::vector<TextEntry> entries;
  // Record 0 holds the column titles, so the data starts at 1.
  for (std::size_t r = 1; r < doc.records.size(); ++r) {
    const CsvRecord& record = doc.records[r];
    // Testing the larger index covers both cells: with columns 0 and 3, a row needs at least four
    // cells.
    if (std::size_t(std::max(idColumn, englishColumn)) >= record.cells.size()) {
      std::cerr << table << ":" << record.line << ": textids: row is short of its id or English text\n";
      return 1;
    }
    TextEntry entry;
    const std::string& id = record.cells[std::size_t(idColumn)].text;
    try {
      std::size_t used = 0;
      entry.id = std::stoi(id, &used);
      // stoi stops quietly at the first character it can't use: "12a" yields 12 with used at 2 of
      // 3. Throwing here sends that case to the same message as empty or out-of-range ids, where
      // stoi itself throws.
      if (used != id.size()) throw std::invalid_argument(id);
    } catch (const std::exception&) {
      std::cerr << table << ":" << record.line << ": textids: int_id '" << id << "' is not a number\n";
      return 1;
    }
    entry.english = record.cells[std::size_t(englishColumn)].text;
    entries.push_back(std::move(entry));
  }
  // Only the file name goes into the header, so its text doesn't depend on the directory the table
  // is read from.
  if (WriteIfChanged(out, TextIdsHeader(entries, fs::path(table).filename().string()), error) ==
      WriteResult::kFailed) {
    std::cerr << "textids: " << error << '\n';
    return 1;
  }
  return 0;
}
