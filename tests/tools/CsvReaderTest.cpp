// CSV reading: quoting, line ends, cell positions and the faults that stop a file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CsvReader.h"

namespace {

using tablelib::CsvDocument;
using tablelib::Diagnostics;
using tablelib::FormatDiagnostic;
using tablelib::ReadCsv;
using Records = std::vector<std::vector<std::string>>;

// Feeds short CSV texts to the reader and compares what comes back: the cell texts for good input,
// the line and column of cells, and the single formatted diagnostic for broken input. Good and
// broken inputs are tables of cases run by one parameterized test each. This helper strips
// positions from a parsed document so that nested lists of strings can be compared directly.
Records Texts(const CsvDocument& doc) {
  Records out;
  for (const auto& record : doc.records) {
    out.emplace_back();
    for (const auto& cell : record.cells) out.back().push_back(cell.text);
  }
  return out;
}

struct ReadCase {
  // Becomes part of the test's name, so it must be unique in its suite and use only letters,
  // digits and underscores.
  const char* name;
  std::string input;
  Records expected;
};

// Keeps CTest's names readable; the cases are named by their `name`.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class CsvReads : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReads, GivesTheCellTexts) {
  CsvDocument doc;
  Diagnostics diags;
  ASSERT_TRUE(ReadCsv(GetParam().input, "t.csv", doc, diags));
  EXPECT_FALSE(diags.HasErrors());
  EXPECT_EQ(Texts(doc), GetParam().expected);
}

// A line break inside quotes comes back as a plain \n even when the input had \r\n. Blank lines
// give no record, whereas a line of bare commas gives empty cells: \"\",, is three of them.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReads,
    testing::Values(ReadCase{"QuotedCommaAndDoubledQuote", "a,\"b,\"\"c\"\"\"\n", {{"a", "b,\"c\""}}},
                    ReadCase{"LineBreakInsideQuotes", "\"x\r\ny\",z\n", {{"x\ny", "z"}}},
                    ReadCase{"CrlfAndLastLineWithoutEnd", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                    ReadCase{"EmptyCellsKept", ",x,\n\"\",,\n", {{"", "x", ""}, {"", "", ""}}},
                    ReadCase{"BomAndBlankLinesSkipped",
                             "\xEF\xBB\xBF"
                             "a\n\n\r\nb\n\n",
                             {{"a"}, {"b"}}},
                    ReadCase{"SpacesAreContent", " a , b\n", {{" a ", " b"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(CsvReader, CellsRememberLineAndCharacterColumn) {
  CsvDocument doc;
  Diagnostics diags;
  // Columns count characters, not bytes: each of the two CJK characters is one column.
  ASSERT_TRUE(ReadCsv("面馆,\"a\nb\",c\nd\n", "t.csv", doc, diags));
  ASSERT_EQ(doc.records.size(), 2u);
  const auto& cells = doc.records[0].cells;
  ASSERT_EQ(cells.size(), 3u);
  // A quoted cell starts at its opening quote: two characters and a comma fill columns 1 to 3, so
  // the quote is at 4.
  EXPECT_EQ(std::make_pair(cells[1].line, cells[1].column), std::make_pair(1, 4));
  EXPECT_EQ(std::make_pair(cells[2].line, cells[2].column), std::make_pair(2, 4));
  EXPECT_EQ(doc.records[1].line, 3);
}

struct FaultCase {
  const char* name;
  std::string input;
  std::string expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class CsvFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(CsvFaults, StopTheFileWithTheirPosition) {
  CsvDocument doc;
  Diagnostics diags;
  EXPECT_FALSE(ReadCsv(GetParam().input, "t.csv", doc, diags));
  // Reading ends at the first fault, so exactly one entry is expected; this also guards the index
  // below.
  ASSERT_EQ(diags.Count(), 1u);
  EXPECT_EQ(FormatDiagnostic(diags.Entries()[0]), GetParam().expected);
}

// An unclosed quote is reported where it opens, not at the end of input. In InvalidByte, é takes
// two bytes but one column, which puts the bad byte at column 3. OverlongSlash spells a slash in
// two bytes, a form UTF-8 forbids.
INSTANTIATE_TEST_SUITE_P(
    Broken, CsvFaults,
    testing::Values(
        FaultCase{"Unterminated", "a\nb,\"cd\n", "t.csv:2:3: quoted field is not closed"},
        FaultCase{"QuoteInPlainField", "ab\"c\n",
                  "t.csv:1:3: quote inside an unquoted field; quote the whole field and double the quote"},
        FaultCase{"TextAfterClosingQuote", "\"ab\" \n",
                  "t.csv:1:5: unexpected text after the closing quote of a field"},
        FaultCase{"InvalidByte", "ok\né,\xFF\n", "t.csv:2:3: invalid UTF-8 byte sequence"},
        FaultCase{"OverlongSlash", "\xC0\xAF\n", "t.csv:1:1: invalid UTF-8 byte sequence"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
