// Where the table tests find the shipped data and their fixtures.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "TableSet.h"

namespace tabletest {

// CTest sets WM_SOURCE_DIR; a hand-run binary falls back to the tree it was built from.
inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("WM_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(WM_DEFAULT_SOURCE_DIR);
}

inline std::filesystem::path ShippedTables() {
  return SourceDir() / "data" / "tables";
}

inline std::filesystem::path Fixture(const std::string& name) {
  return SourceDir() / "tests" / "fixtures" / "tables" / name;
}

inline std::string ReadFixture(const std::string& name) {
  std::string text;
  std::string error;
  if (!tablelib::ReadFileBytes(Fixture(name), text, error)) throw std::runtime_error(name + ": " + error);
  return text;
}

}  // namespace tabletest
