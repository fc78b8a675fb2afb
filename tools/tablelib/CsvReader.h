// RFC 4180 CSV reader that remembers where every cell starts, for error messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"

namespace tablelib {

struct CsvCell {
  std::string text;  // unquoted content; a CRLF inside quotes becomes "\n"
  int line = 1;      // where the cell starts (its opening quote, if quoted)
  int column = 1;
};

struct CsvRecord {
  int line = 1;
  std::vector<CsvCell> cells;
};

struct CsvDocument {
  std::string file;  // the name used in error messages
  std::vector<CsvRecord> records;
};

// Parses UTF-8 CSV text: comma separated, LF or CRLF line ends, double quotes around fields
// that hold commas, quotes or line breaks, "" for a quote inside them. A leading byte-order
// mark is skipped and empty lines are ignored. A broken quote or invalid UTF-8 is an error;
// on error the document is left partly filled and false is returned.
bool ReadCsv(std::string_view text, const std::string& file, CsvDocument& out, Diagnostics& diags);

}  // namespace tablelib
