// Error list shared by the table tools: each entry names a file, line and column.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace tablelib {

// A place in a source file. Lines and columns are 1-based; columns count UTF-8 characters.
struct SourceLocation {
  std::string file;
  int line = 1;
  int column = 1;
};

struct Diagnostic {
  SourceLocation where;
  std::string message;
};

// "file:line:column: message", the form editors and CI logs jump to.
std::string FormatDiagnostic(const Diagnostic& d);

class Diagnostics {
 public:
  void Error(SourceLocation where, std::string message);
  bool HasErrors() const { return !entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }
  const std::vector<Diagnostic>& Entries() const { return entries_; }
  // One line per error, in the order they were found.
  void Print(std::ostream& out) const;

 private:
  std::vector<Diagnostic> entries_;
};

}  // namespace tablelib
