// tablec: compiles the table CSVs of a data folder into the binary table files the game loads.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "TableSet.h"

namespace fs = std::filesystem;
using namespace tablelib;

namespace {

// Loads the CSVs into a TableSet, then serializes each table it holds and writes it under bin/.
// Problems from loading and from writing gather in one Diagnostics, printed once at the end, so a
// single run shows them all. The result is 1 if any error was gathered and 0 otherwise.
int Compile(const fs::path& tablesDir, const fs::path& outDir, const std::vector<std::string>& only,
            bool verbose) {
  Diagnostics diags;
  TableSet tables;
  // Must come before the loop, which sees only what Load put into the set.
  tables.Load(tablesDir, diags, only);
  int written = 0;
  // Tables that compiled are written even when others failed; the exit code still fails the build.
  for (const CompiledTable& table : tables.Tables()) {
    const fs::path path = outDir / "bin" / (table.info->name + ".bin");
    std::string error;
    switch (WriteIfChanged(path, SerializeTable(table), error)) {
      case WriteResult::kWritten:
        ++written;
        if (verbose) std::cout << "wrote " << path.string() << " (" << table.RowCount() << " rows)\n";
        break;
      case WriteResult::kUnchanged:
        if (verbose) std::cout << "unchanged " << path.string() << '\n';
        break;
      case WriteResult::kFailed:
        // A failed write joins the load errors, so the HasErrors check below catches it and the
        // remaining tables still get their turn.
        diags.Error({path.string(), 1, 1}, error);
        break;
    }
  }
  // Printed before the check, so whatever was gathered is shown even when the run succeeds.
  diags.Print(std::cerr);
  if (diags.HasErrors()) {
    std::cerr << "tablec: " << diags.Count() << " error(s)\n";
    return 1;
  }
  if (verbose) std::cout << "tablec: " << tables.Tables().size() << " tables, " << written << " written\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Compiles data/tables/<table>.csv into <out>/bin/<table>.bin; a file is rewritten only when its bytes "
      "change."};
  std::string tablesDir;
  std::string outDir;
  std::vector<std::string> only;
  bool verbose = false;
  app.add_option("--tables", tablesDir, "folder holding one CSV per table")->required();
  app.add_option("--out", outDir, "assets folder; table files go to its bin/ subfolder")->required();
  app.add_option("--table", only, "compile only this table (repeatable); default: all seventeen");
  app.add_flag("-v,--verbose", verbose, "list every table file written or left unchanged");
  CLI11_PARSE(app, argc, argv);
  try {
    return Compile(tablesDir, outDir, only, verbose);
  } catch (const std::exception& e) {
    // Exit code 2 marks a run cut short by an exception, apart from the 1 Compile returns for
    // gathered errors.
    std::cerr << "tablec: " << e.what() << '\n';
    return 2;
  }
}
