// The table checks: the shipped data passes, and each fixture fault is reported at its cell.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TableChecker.h"
#include "TablePaths.h"
#include "TableRegistry.h"
#include "TableSet.h"

namespace {

using namespace tablelib;

// Runs the table checks on the shipped data, where no report may appear, and on faulty fixtures,
// where the reports must match the expected texts. Loading and checking append to a Diagnostics,
// and Formatted turns it into strings so that a mismatch prints whole messages. A fault case
// starts from the full shipped set and replaces one table, because some checks compare tables with
// each other. The language test starts from an empty set instead, so its table stands alone. Lists
// are compared as whole vectors, so the order of reports counts too.
std::vector<std::string> Formatted(const Diagnostics& diags) {
  std::vector<std::string> out;
  for (const Diagnostic& d : diags.Entries()) out.push_back(FormatDiagnostic(d));
  return out;
}

TableSet LoadShipped() {
  Diagnostics diags;
  TableSet set;
  set.Load(tabletest::ShippedTables(), diags);
  // A loading problem is charged to the calling test, which still gets the set and goes on. EXPECT
  // is needed because gtest's ASSERT macros return no value and do not compile in a function that
  // returns one.
  EXPECT_EQ(Formatted(diags), std::vector<std::string>{});
  return set;
}

TEST(ShippedTables, EveryTableCompilesAndPassesEveryCheck) {
  const TableSet set = LoadShipped();
  for (const TableInfo& info : AllTables()) {
    const CompiledTable* table = set.Find(info.name);
    ASSERT_NE(table, nullptr) << info.name;
    EXPECT_GT(table->RowCount(), 0) << info.name;
  }
  // Separate from the list inside LoadShipped, so a failure below comes from the checks and not
  // from loading.
  Diagnostics diags;
  CheckTables(set, diags);
  EXPECT_EQ(Formatted(diags), std::vector<std::string>{});
}

// Each case swaps one shipped table for a small faulty one and expects every fault reported at the
// fixture's own cells. A short table may also make sound rows elsewhere unreachable (a three-level
// LEVEL closes every later feature); those follow-on reports name the other files and are left out.
struct FaultCase {
  // The part before the first dot names the test and must differ between cases; the part after the
  // last dot but one picks the table.
  const char* fixture;  // check/<name>.<table>.csv
  std::vector<std::string> expected;
};

// Keeps CTest's names readable.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.fixture;
}

class CheckFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(CheckFaults, AreReportedAtTheirCell) {
  const std::string fixture = GetParam().fixture;
  // Drops the four characters of ".csv": "short.site.csv" becomes "short.site", and the text after
  // its last dot, "site", is the key for FindTable.
  const std::string stem = fixture.substr(0, fixture.size() - 4);
  const TableInfo* info = FindTable(stem.substr(stem.rfind('.') + 1));
  ASSERT_NE(info, nullptr);
  TableSet set = LoadShipped();
  Diagnostics diags;
  // Must follow LoadShipped to take the shipped table's place. The fixture's name goes in as the
  // file name, which the filter below matches, and sharing diags keeps reports from adding the
  // table together with those from the checks.
  ASSERT_TRUE(set.Add(*info, tabletest::ReadFixture("check/" + fixture), fixture, diags));
  CheckTables(set, diags);
  std::vector<std::string> atFixture;
  for (const Diagnostic& d : diags.Entries()) {
    if (d.where.file == fixture) atFixture.push_back(FormatDiagnostic(d));
  }
  // A missing, extra or reordered report fails the case, so a new check that fires on a fixture
  // needs its text added at the right place.
  EXPECT_EQ(atFixture, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CheckFaults,
    testing::Values(
        FaultCase{
            "missing_text.dailytasks.csv",
            {"missing_text.dailytasks.csv:3:27: DAILYTASKS.des: text id 999 is not a LANGUAGE row (0 to 301)",
             "missing_text.dailytasks.csv:4:27: DAILYTASKS.des: text 0 \"Noodle Stall\" needs exactly 1 "
             "\"_\", it has 0"}},
        FaultCase{
            "bad_lists.achieve.csv",
            {"bad_lists.achieve.csv:3:8: ACHIEVE.Parameter: \"_\" list \"3__5\": entry 2 is empty",
             "bad_lists.achieve.csv:4:8: ACHIEVE.Parameter: \"_\" list \"3_x\": entry 2 \"x\" is not an "
             "integer",
             "bad_lists.achieve.csv:5:8: ACHIEVE.Parameter: condition kind 2 needs two numbers "
             "\"shops_level\", found 1",
             "bad_lists.achieve.csv:6:8: ACHIEVE.Parameter: \"abc.0\" must be an integer (optionally "
             "followed by a "
             "\".\" part); the text before the first \".\" is not one",
             "bad_lists.achieve.csv:8:8: ACHIEVE.Parameter: \"_\" list \"99999999999999999999_1\": entry 1 "
             "\"99999999999999999999\" is out of range for int64",
             "bad_lists.achieve.csv:9:12: ACHIEVE.Desc: condition kind 2 fills two numbers, so text 34 "
             "\"Earn _ gold "
             "in total\" needs exactly 2 \"_\""}},
        FaultCase{
            "role_conditions.person.csv",
            {"role_conditions.person.csv:14:13: PERSON.Desc: text 12 \"Thief\" needs at least 1 \"_\", it has 0",
             "role_conditions.person.csv:3:10: PERSON.Parameter: shop level 11 is above the top shop level 10",
             "role_conditions.person.csv:5:8: PERSON.Locking: condition kind 2 (\"shops_level\") is only for the "
             "roles owned from the start (rows 0 and 1): the role shop reads Parameter as the price before the "
             "first \".\"",
             "role_conditions.person.csv:6:8: PERSON.Locking: 0 is not a condition kind (1 to 7)",
             "role_conditions.person.csv:10:10: PERSON.Parameter: needs 13 shop kinds but HOUSE has 12",
             "role_conditions.person.csv:12:11: PERSON.Parameter: level 61 is above the top shown level 60"}},
        FaultCase{
            "achievement_conditions.achieve.csv",
            {"achievement_conditions.achieve.csv:6:13: ACHIEVE.Desc: text 41 \"Shopkeeper\" needs at least 1 \"_\", it "
             "has 0",
             "achievement_conditions.achieve.csv:3:6: ACHIEVE.Locking: 9 is not a condition kind (1 to 7)",
             "achievement_conditions.achieve.csv:4:8: ACHIEVE.Parameter: level 61 is above the top shown level 60",
             "achievement_conditions.achieve.csv:5:8: ACHIEVE.Parameter: needs 13 shop kinds but HOUSE has 12"}},
        FaultCase{
            "locked_forever.levelopen.csv",
            {"locked_forever.levelopen.csv:2:3: LEVELOPEN.saleOpen: the feature opens at shown level -1; a level "
             "cannot be negative",
             "locked_forever.levelopen.csv:2:12: LEVELOPEN.ThiefOpen: the feature opens at shown level 61, above "
             "the top level 60, so no player reaches it",
             "locked_forever.levelopen.csv:2:33: LEVELOPEN.LevelLimit: must be at least 1, or no shop upgrade is "
             "ever offered"}},
        FaultCase{
            "bad_gates.house.csv",
            {"bad_gates.house.csv:7:109: HOUSE.OpenLevel: the shop kind opens at shown level -2; a level cannot "
             "be negative",
             "bad_gates.house.csv:13:119: HOUSE.OpenLevel: the shop kind opens at shown level 61, above the top "
             "level 60, so no player reaches it",
             "bad_gates.house.csv:4:37: HOUSE.WaitTime: after 10 speed upgrades the service time is 0.000000 s; "
             "it must stay above 0"}},
        FaultCase{
            "short.site.csv",
            {"short.site.csv:1:1: SITE: has 3 rows, needs at least 30: the street has 30 plots and row k prices "
             "the plot bought when k are owned",
             "short.site.csv:3:3: SITE.Openlevel: internal level 60 is not a LEVEL row (0 to 59)",
             "short.site.csv:4:3: SITE.Openlevel: internal level -1 is not a LEVEL row (0 to 59)"}},
        // Numbers the game multiplies, sums or counts with, beyond what its arithmetic holds.
        FaultCase{
            "overflowing_house.house.csv",
            {"overflowing_house.house.csv:3:5: HOUSE.CapacityStart: 0 is below 1: customers served at once; 0 "
             "leaves the shop shut",
             "overflowing_house.house.csv:5:19: HOUSE.EarningStart: 9223372036854775807 is above "
             "288230376151711744: an earning",
             "overflowing_house.house.csv:6:80: HOUSE.ReformMulti: 150 is above 100: a price factor per reform",
             "overflowing_house.house.csv:4:28: HOUSE.CapcityMulti: CapcityGold 1000000000000000 x 1.60000002^10 x "
             "city factor 3 = 329853537484803328 is above the largest amount 288230376151711744",
             "overflowing_house.house.csv:5:39: HOUSE.ShopPower: EarningStart 9223372036854775808 x 1.25^10 = "
             "8.58993459e+19 is above the largest amount 288230376151711744",
             "overflowing_house.house.csv:6:80: HOUSE.ReformMulti: ReformGold 3200 x 150^9 x city factor 3 = "
             "3.6905625e+23 is above the largest amount 288230376151711744"}},
        FaultCase{"overflowing_levelopen.levelopen.csv",
                  {"overflowing_levelopen.levelopen.csv:2:31: LEVELOPEN.LevelLimit: 2147483647 is above 214748364: "
                   "it is multiplied by the reform level + 1, up to 10, in 32 bits"}},
        FaultCase{
            "overflowing_person.person.csv",
            {"overflowing_person.person.csv:6:19: PERSON.PraiseCoin: -3 is below 0: smile coins a customer gives, "
             "or twice that a robbed one takes",
             "overflowing_person.person.csv:5:23: PERSON.Speed: 0 is below 0.01: walking speed in units a second",
             "overflowing_person.person.csv:4:28: PERSON.weight: 2000000000 is above 71582788: the weights of up "
             "to 30 roles are summed in 32 bits",
             "overflowing_person.person.csv:7:17: PERSON.ConsumerPower: 10000000000000000 x PeopleMulti "
             "1.08000004^59 = 937567602403229184 at the top level is above the largest amount "
             "288230376151711744"}},
        FaultCase{
            "bad_references.level.csv",
            {"bad_references.level.csv:3:36: LEVEL.OpenGuestProperty: 20 is not a PERSON row (0 to 19)",
             "bad_references.level.csv:4:36: LEVEL.OpenGuestProperty: -1 is not a PERSON row (0 to 19)"}}),
    [](const testing::TestParamInfo<FaultCase>& info) {
      // gtest wants a unique name of letters, digits and underscores, so the dots must go:
      // "bad_gates.house.csv" gives "bad_gates".
      const std::string name = info.param.fixture;
      return name.substr(0, name.find('.'));
    });

TEST(TableChecker, LanguageRowsNeedEveryLanguageWithTheSamePlaceholders) {
  Diagnostics diags;
  TableSet set;
  // Filed as "language.csv" and not under the fixture's own name, so the expected texts begin with
  // that.
  ASSERT_TRUE(set.Add(*FindTable("language"), tabletest::ReadFixture("check/language_faults.language.csv"),
                      "language.csv", diags));
  CheckTables(set, diags);
  std::vector<std::string> rowFaults;
  std::size_t missingTexts = 0;
  for (const Diagnostic& d : diags.Entries()) {
    // A text id without a row has no cell to point at, so it is reported on the header line; later
    // lines belong to rows that exist.
    if (d.where.line == 1) {
      // A two-row table lacks every text the code asks for by number.
      EXPECT_NE(d.message.find("is missing; the table has 2 rows"), std::string::npos) << d.message;
      ++missingTexts;
    } else {
      rowFaults.push_back(FormatDiagnostic(d));
    }
  }
  EXPECT_EQ(rowFaults,
            (std::vector<std::string>{
                "language.csv:2:94: LANGUAGE.string_german: text 0 is empty in this language",
                "language.csv:3:59: LANGUAGE.string_russian: text 1 has 0 \"_\" but English has 1"}));
  // A floor and not an exact count, so the code may ask for a few more or fewer texts without a
  // change here.
  EXPECT_GT(missingTexts, 50u);
}

}  // namespace
