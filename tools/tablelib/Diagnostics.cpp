// Formatting and collection of table-tool errors.
#include "Diagnostics.h"

#include <ostream>

namespace tablelib {

std::string FormatDiagnostic(const Diagnostic& d) {
  return d.where.file + ":" + std::to_string(d.where.line) + ":" + std::to_string(d.where.column) + ": " +
         d.message;
}

// Takes both arguments by value and moves them into the list, so temporaries are not copied.
// Nothing is written here; output waits until Print is called.
void Diagnostics::Error(SourceLocation where, std::string message) {
  entries_.push_back({std::move(where), std::move(message)});
}

void Diagnostics::Print(std::ostream& out) const {
  for (const Diagnostic& d : entries_) out << FormatDiagnostic(d) << '\n';
}

}  // namespace tablelib
