// tablecheck: verifies that every text id, row reference and list the game reads from the table CSVs
// resolves.
#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Diagnostics.h"
#include "TableChecker.h"
#include "TableSet.h"

using namespace tablelib;

int main(int argc, char** argv) {
  CLI::App app{
      "Checks the table CSVs of a data folder the way the game reads them; errors are file:line:column."};
  std::string tablesDir;
  app.add_option("--tables", tablesDir, "folder holding one CSV per table")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    Diagnostics diags;
    TableSet tables;
    tables.Load(tablesDir, diags);
    CheckTables(tables, diags);
    diags.Print(std::cerr);
    if (diags.HasErrors()) {
      std::cerr << "tablecheck: " << diags.Count() << " error(s)\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "tablecheck: " << e.what() << '\n';
    return 2;
  }
}
