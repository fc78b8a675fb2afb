// Compiling table CSVs: each kind of fault at its cell, and the bytes a compiled table parses back to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TableCompiler.h"
#include "TablePaths.h"
#include "TableRegistry.h"
#include "TableSet.h"
#include "proto/house.pb.h"

namespace {

using namespace tablelib;

// Compiles fixture tables one at a time into an empty set and checks both outcomes. A faulty file
// must be refused, with its complete list of diagnostics, and leave nothing in the set. A good
// file is serialized and parsed again with the generated protobuf classes, which checks the bytes
// independently of the library's own table type. No cross-table checks run here, so a fixture
// needs no other tables.
std::vector<std::string> Formatted(const Diagnostics& diags) {
  std::vector<std::string> out;
  for (const Diagnostic& d : diags.Entries()) out.push_back(FormatDiagnostic(d));
  return out;
}

struct FaultCase {
  const char* fixture;  // compile/<name>.<table>.csv
  std::vector<std::string> expected;
};

// Keeps CTest's names readable.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.fixture;
}

// \"bad_numbers.guestnum.csv\" loses its last four characters, and the text after the remaining
// last dot, \"guestnum\", is the table name.
std::string TableOf(const std::string& fixture) {
  const std::string stem = fixture.substr(0, fixture.size() - 4);
  return stem.substr(stem.rfind('.') + 1);
}

class CompileFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(CompileFaults, AreReportedAtTheirCell) {
  const std::string fixture = GetParam().fixture;
  const TableInfo* info = FindTable(TableOf(fixture));
  ASSERT_NE(info, nullptr);
  Diagnostics diags;
  TableSet set;
  EXPECT_FALSE(set.Add(*info, tabletest::ReadFixture("compile/" + fixture), fixture, diags));
  // The whole list is compared, so an extra report fails the case just as a lost one does.
  EXPECT_EQ(Formatted(diags), GetParam().expected);
  EXPECT_EQ(set.Find(info->name), nullptr) << "a table with errors must not be kept";
}

// Bad cells do not stop the compile: bad_numbers lists five faults over three lines. Broken
// quoting does stop it, with one report. Out of range and not valid are separate faults:
// 3000000000 is a number but exceeds the int32 limit of 2147483647, and 1e39 exceeds the largest
// float, about 3.4e38, while \" 1\" is refused for its leading space and \"nan\" although C
// parsers accept it.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CompileFaults,
    testing::Values(
        FaultCase{
            "unknown_column.sound.csv",
            {"unknown_column.sound.csv:1:9: unknown column \"Volume\": tessaline.SOUND has no such field"}},
        FaultCase{"duplicate_column.sound.csv",
                  {"duplicate_column.sound.csv:1:9: column \"ID\" appears twice"}},
        FaultCase{"missing_column.sound.csv", {"missing_column.sound.csv:1:1: missing column \"ID\""}},
        FaultCase{"bad_numbers.guestnum.csv",
                  {"bad_numbers.guestnum.csv:3:1: \"3000000000\" is out of range for int32 field ID",
                   "bad_numbers.guestnum.csv:4:3: \"x1\" is not a valid int32 for field GuestNumProperty",
                   "bad_numbers.guestnum.csv:4:6: \"99999999999999999999\" is out of range for int64 field "
                   "GuestNumGold",
                   "bad_numbers.guestnum.csv:5:3: \" 1\" is not a valid int32 for field GuestNumProperty",
                   "bad_numbers.guestnum.csv:5:6: \"12.5\" is not a valid int64 for field GuestNumGold"}},
        FaultCase{"bad_floats.luckyrandom.csv",
                  {"bad_floats.luckyrandom.csv:2:3: \"1e39\" is out of range for float field AddEarning",
                   "bad_floats.luckyrandom.csv:3:3: \"nan\" is not a valid float for field AddEarning",
                   "bad_floats.luckyrandom.csv:4:7: \"1.5.2\" is not a valid float for field Reward"}},
        FaultCase{"wrong_cell_count.sound.csv",
                  {"wrong_cell_count.sound.csv:2:13: row has 3 cells but the header has 2",
                   "wrong_cell_count.sound.csv:3:1: row has 1 cells but the header has 2"}},
        FaultCase{"unterminated_quote.sound.csv",
                  {"unterminated_quote.sound.csv:3:3: quoted field is not closed"}},
        FaultCase{"quote_in_plain_field.sound.csv",
                  {"quote_in_plain_field.sound.csv:3:7: quote inside an unquoted field; quote the whole "
                   "field and double the quote"}},
        FaultCase{"text_after_quote.sound.csv",
                  {"text_after_quote.sound.csv:2:14: unexpected text after the closing quote of a field"}}),
    [](const testing::TestParamInfo<FaultCase>& info) {
      std::string name = info.param.fixture;
      // Keeps the part before the first dot, as test names may not contain dots; two cases sharing
      // that part would clash.
      return name.substr(0, name.find('.'));
    });

TEST(TableCompiler, CompiledBytesParseBackAsTheGeneratedMessage) {
  Diagnostics diags;
  TableSet set;
  // Has to stop the test on failure, because Find gives null for a refused table and its result is
  // dereferenced below.
  ASSERT_TRUE(set.Add(*FindTable("house"), tabletest::ReadFixture("roundtrip.house.csv"),
                      "roundtrip.house.csv", diags))
      << (diags.HasErrors() ? FormatDiagnostic(diags.Entries()[0]) : "");
  const std::string bytes = SerializeTable(*set.Find("house"));

  tessaline::HOUSE_ARRAY houses;
  ASSERT_TRUE(houses.ParseFromString(bytes));
  // Checked before items(0) and items(1) are read, as protobuf does not promise a usable result
  // for an index out of range.
  ASSERT_EQ(houses.items_size(), 2);
  const tessaline::HOUSE& noodles = houses.items(0);
  EXPECT_EQ(noodles.id(), 1);
  EXPECT_EQ(noodles.capacitystart(), 2);
  EXPECT_FLOAT_EQ(noodles.capcity(), 0.5f);
  EXPECT_FLOAT_EQ(noodles.reformmulti(), 2.2f);
  EXPECT_EQ(noodles.needgold(), 50);
  EXPECT_EQ(noodles.reform(), "1_1_2_2_3_3_4_4_5_5");
  // The cell holds a comma and quotes, so this also shows that CSV quoting is undone before the
  // text is stored.
  EXPECT_EQ(noodles.desc(), "Noodles, hot and \"fresh\"");
  // Empty cells read as the field defaults; values beyond 32 bits survive in int64 fields.
  const tessaline::HOUSE& second = houses.items(1);
  EXPECT_EQ(second.name(), 0);
  EXPECT_EQ(second.capacitystart(), -3);
  // Nine billion does not fit in 32 bits, whose signed limit is about 2.1 billion.
  EXPECT_EQ(second.capcitygold(), 9000000000LL);
  EXPECT_FLOAT_EQ(second.capcity(), 0.0f);
  EXPECT_EQ(second.reform(), "");
  EXPECT_EQ(second.desc(), "two\nlines");

  // The same rows always give the same bytes, so unchanged data leaves table files alone.
  EXPECT_EQ(SerializeTable(*set.Find("house")), bytes);
}

TEST(TableCompiler, CellsKeepTheirSourcePosition) {
  Diagnostics diags;
  TableSet set;
  ASSERT_TRUE(set.Add(*FindTable("house"), tabletest::ReadFixture("roundtrip.house.csv"), "h.csv", diags));
  const CompiledTable& house = *set.Find("house");
  const SourceLocation at = house.Where(1, house.Field("CapcityGold"));
  EXPECT_EQ(FormatDiagnostic({at, "x"}), "h.csv:3:8: x");
}

}  // namespace
