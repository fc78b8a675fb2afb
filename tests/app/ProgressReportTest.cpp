// The headless progress report: which rows it keeps, the CSV and chart it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ProgressReport.h"
#include "player/GameData.h"
#include "player/MoneyLedger.h"

namespace wm {
namespace {

// Fields not set here keep the struct's defaults. The CSV test shows them: newest_kind starts at
// -1, the other columns at 0.
ProgressReport::Sample At(double seconds, int level, std::int64_t gold = 0) {
    ProgressReport::Sample s;
    s.seconds = seconds;
    s.level = level;
    s.gold = gold;
    return s;
}

// A run that climbs a level every 50 seconds, offered every second for 200 seconds.
ProgressReport Climb() {
    ProgressReport report;
    // Integer division makes the steps: t = 49 gives level 1, t = 50 gives level 2, t = 200 gives
    // level 5.
    for (int t = 1; t <= 200; ++t) report.Offer(At(t, 1 + t / 50, t * 10));
    return report;
}

TEST(ProgressReport, KeepsTheFirstRowARowAMinuteAndEveryLevelChange) {
    const ProgressReport report = Climb();
    std::vector<double> kept;
    // A level-change row must not restart the minute. If the row at 50 did, the climb every 50
    // seconds would leave no timed rows at all, and 61, 121 and 181 would vanish.
    for (const auto& s : report.Rows()) kept.push_back(s.seconds);
    // 1 first row; 50, 100, 150, 200 level changes; 61, 121, 181 one minute after the last timed row.
    EXPECT_EQ(kept, (std::vector<double>{1, 50, 61, 100, 121, 150, 181, 200}));
}

TEST(ProgressReport, ReachedAtIsTheFirstRowAtOrAboveTheLevel) {
    const ProgressReport report = Climb();
    EXPECT_EQ(report.ReachedAt(1), 1.0);
    EXPECT_EQ(report.ReachedAt(3), 100.0);
    EXPECT_EQ(report.ReachedAt(5), 200.0);
    // A level that was never reached gives a negative time, because 0 could be a real one. Climb()
    // stops at level 5.
    EXPECT_LT(report.ReachedAt(6), 0.0);
}

// The income-by-source group that ends every line: twelve gold sources, then six diamond sources.
const std::string kIncomeHeader =
    ",gold_from_customer,gold_from_garbage,gold_from_thief,gold_from_offline,gold_from_start,gold_from_shop_sale,"
    "gold_from_store_pack,gold_from_superstar,gold_from_lucky_wheel,gold_from_timed_gift,gold_from_login,"
    "gold_from_day_task,diamond_from_level_up,diamond_from_start,diamond_from_store_pack,diamond_from_video,"
    "diamond_from_achievement,diamond_from_login";
// One zero for each of the eighteen columns in kIncomeHeader. A source added there needs a zero
// added here.
const std::string kNoIncome = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

TEST(ProgressReport, CsvHasAHeaderAndOneLinePerRow) {
    ProgressReport report;
    report.Offer(At(90, 4, 1234));
    // The values set below are all different, so two swapped columns would show. The row is kept
    // because the level changed and a minute has passed since 90.
    ProgressReport::Sample s = At(150, 5, 99);
    s.incomePerSecond = 42;
    s.plotsOpen = 3;
    s.buildings = 2;
    s.newestKind = 1;
    s.lockedFeatures = 7;
    s.customerTier = 4;
    s.rolesOwned = 6;
    s.served = 31;
    s.walkers = 12;
    report.Offer(s);
    // NotePurchases was never called, so the quiet stretch runs from time 0 and equals the row's
    // own time: 90.0, then 150.0.
    EXPECT_EQ(report.Csv(),
              "seconds,minutes,level,gold,smile,diamond,income_per_second,plots_open,buildings,newest_kind,"
              "locked_features,purchases,longest_without_purchase_s,customer_tier,roles_owned,served,walkers" +
                  kIncomeHeader +
                  "\n"
                  "90.00,1.50,4,1234,0,0,0,0,0,-1,0,0,90.0,0,0,0,0" +
                  kNoIncome +
                  "\n"
                  "150.00,2.50,5,99,0,0,42,3,2,1,7,0,150.0,4,6,31,12" +
                  kNoIncome + "\n");
}

TEST(ProgressReport, TheLongestStretchWithoutAPurchaseCountsTheOpenOne) {
    ProgressReport report;
    // The second argument is the running total, not the number just bought: the row below holds 3,
    // not the sum of the four calls.
    report.NotePurchases(10.0, 1);
    report.NotePurchases(700.0, 2);
    report.NotePurchases(720.0, 2);  // no new purchase
    report.NotePurchases(760.0, 3);
    // The closed stretches are 10, 690 (10 to 700) and 60 (700 to 760), and the open one is 800 -
    // 760 = 40. At 1500 the open one is 740 and wins.
    EXPECT_DOUBLE_EQ(report.LongestQuiet(800.0), 690.0);
    EXPECT_DOUBLE_EQ(report.LongestQuiet(1500.0), 740.0) << "the stretch still open counts";
    // The sample carries no purchase figures of its own; Add fills them in from what was noted.
    // The open stretch is 140 here, so 690 stands.
    report.Add(At(900, 6, 0));
    EXPECT_EQ(report.Rows().back().purchases, 3);
    EXPECT_DOUBLE_EQ(report.Rows().back().longestQuiet, 690.0);
}

TEST(ProgressReport, TheIncomeColumnsSayWhereGoldAndDiamondsCameFrom) {
    MoneyLedger ledger;
    // An entry holds the balance before and after, and income is the rise: 500 + 150 from
    // customers, 300 from offline. The drop of 50 is not taken off any source.
    ledger.Add({Gold, 0, 500, MoneySource::CustomerPayment});
    ledger.Add({Gold, 500, 650, MoneySource::CustomerPayment});
    ledger.Add({Gold, 650, 600, MoneySource::ShopPurchase});  // a spend is not income
    ledger.Add({Gold, 600, 900, MoneySource::OfflineIncome});
    ledger.Add({Diamond, 0, 35, MoneySource::Achievement});
    ProgressReport report;
    report.Add(ProgressReport::Capture(60.0, &ledger));
    const std::string csv = report.Csv();
    EXPECT_EQ(csv.substr(csv.find('\n') + 1),
              "60.00,1.00,0,0,0,0,0,0,0,-1,0,0,60.0,0,0,0,0,650,0,0,300,0,0,0,0,0,0,0,0,0,0,0,0,35,0\n");
}

TEST(ProgressReport, TheChartMarksOnlyTheLevelsReached) {
    ProgressReport report;
    // Level 5 starts at 400 s, but samples come every 30 s, so the first one to show it is at 420
    // s, or 7.0 min. The run ends at level 13, short of 20.
    for (int t = 0; t <= 1200; t += 30) report.Offer(At(t, 1 + t / 100));  // level 10 at 900 s
    const std::string svg = report.Svg();
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("level 5 at 7.0 min"), std::string::npos) << svg;
    EXPECT_NE(svg.find("level 10 at 15.0 min"), std::string::npos);
    EXPECT_EQ(svg.find("level 20 at"), std::string::npos);
}

// Binary mode keeps line ends as written, so the text can be compared byte for byte. A missing
// file reads as empty and fails the comparison.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ProgressReport, WritesBothFilesAndNamesAFolderItCannotCreate) {
    const auto dir = std::filesystem::temp_directory_path() / "wm_progress_report_test";
    // The folder name is fixed, so leftovers of an aborted run must go first. "out" is not made
    // here: Write has to create it.
    std::filesystem::remove_all(dir);
    const ProgressReport report = Climb();
    std::string error;
    ASSERT_TRUE(report.Write((dir / "out").string(), error)) << error;
    EXPECT_EQ(Slurp(dir / "out" / "progress.csv"), report.Csv());
    EXPECT_EQ(Slurp(dir / "out" / "progress.svg"), report.Svg());

    // A plain file stands where the path needs a folder, so creating "sub" fails whatever rights
    // the test runs with.
    std::ofstream(dir / "plain_file") << "x";
    EXPECT_FALSE(report.Write((dir / "plain_file" / "sub").string(), error));
    EXPECT_NE(error.find("plain_file"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wm
