// ProgressReport: rows of a headless run, a CSV of them and a level-over-time chart.
#include "app/ProgressReport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "player/GameData.h"
#include "player/MoneyLedger.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

// Keeps the history of a run as rows and renders them as a CSV table and an SVG chart. For each
// moment the caller passes the purchase count to NotePurchases, asks Due, and hands a Capture to
// Add, which stamps the purchase columns itself. NotePurchases has to come before Add, or the row
// carries the older count. Rows must be added in time order: ReachedAt trusts the first match and
// Svg takes the last row as the end of the run.
constexpr int kFeatureLocks = 11;  // lock ids 0..10
constexpr int kMarkedLevels[] = {5, 10, 20, 30};

}  // namespace

// `level` must be the shown level, as in Sample::level. Passing the zero-based GameData level
// would differ from the last row and make a row due on each call.
bool ProgressReport::Due(double seconds, int level) const {
    return rows_.empty() || level != rows_.back().level || seconds >= nextRow_;
}

void ProgressReport::Add(Sample sample) {
    sample.purchases = purchases_;
    sample.longestQuiet = LongestQuiet(sample.seconds);
    // A row caused by a level change does not move the regular mark. After the first row at 0 s
    // the mark is 60; a level-up at 45 s adds a row and leaves it there, and a row at 60.5 s moves
    // it to 120.5.
    if (sample.seconds >= nextRow_) nextRow_ = sample.seconds + kPeriod;
    rows_.push_back(sample);
}

void ProgressReport::NotePurchases(double seconds, int count) {
    if (count == purchases_) return;
    // The stretch that ends now has to be measured before lastPurchase_ moves, or it would come
    // out as zero.
    longestQuiet_ = LongestQuiet(seconds);
    purchases_ = count;
    lastPurchase_ = seconds;
}

// Compares the longest closed stretch with the one still open. After purchases at 10 s and 95 s
// the answer at 120 s is 85, and at 200 s it is 105. Since lastPurchase_ starts at 0, the time
// before the first purchase counts too.
double ProgressReport::LongestQuiet(double seconds) const { return std::max(longestQuiet_, seconds - lastPurchase_); }

// Each part of the game is optional: what is not there leaves its columns at the Sample defaults.
// Purchases and the quiet stretch are not set here, because Add fills them.
ProgressReport::Sample ProgressReport::Capture(double seconds, const MoneyLedger* ledger) {
    Sample s;
    s.seconds = seconds;
    if (ledger) {
        for (MoneySource source : kGoldSources) s.goldFrom[std::size_t(source)] = ledger->Gained(Gold, source);
        for (MoneySource source : kDiamondSources) s.diamondFrom[std::size_t(source)] = ledger->Gained(Diamond, source);
    }
    if (const GameData* data = GameData::Instance) {
        // GameData counts levels from 0, while the rows hold the level as the player sees it.
        s.level = data->level + 1;
        s.gold = data->GetMoney(Gold);
        s.smile = data->GetMoney(Smile);
        s.diamond = data->GetMoney(Diamond);
        for (int id = 0; id < kFeatureLocks; ++id) s.lockedFeatures += data->Lock(id) ? 1 : 0;
        s.customerTier = data->roleType;
        s.rolesOwned = int(PlanMgr::OwnedRoles().size());
    }
    s.served = PeopleController::servedCount;
    if (PlanMgr* plan = PlanMgr::Instance) {
        s.plotsOpen = plan->OpenedGroundCount();
        s.buildings = plan->GetBuildingTypeAllNum();
        s.incomePerSecond = plan->UpdateGetSecond();
        s.walkers = int(plan->peoplesController.size() + plan->thiefController.size());
        for (const auto& g : plan->grounds)
            if (g && g->buildingId > s.newestKind) s.newestKind = g->buildingId;
    }
    return s;
}

// Tests for at least `level`, so a jump from 4 to 6 between two rows still counts as reaching 5.
double ProgressReport::ReachedAt(int level) const {
    for (const Sample& s : rows_)
        if (s.level >= level) return s.seconds;
    return -1.0;
}

std::string ProgressReport::Csv() const {
    // These 17 names must stay in step with the 17 values formatted per row below. The source
    // columns follow in both places from the same two arrays, so a new source needs no change
    // here.
    std::string out =
        "seconds,minutes,level,gold,smile,diamond,income_per_second,plots_open,buildings,newest_kind,"
        "locked_features,purchases,longest_without_purchase_s,customer_tier,roles_owned,served,walkers";
    for (MoneySource source : kGoldSources) out += fmt::format(",gold_from_{}", MoneySourceName(source));
    for (MoneySource source : kDiamondSources) out += fmt::format(",diamond_from_{}", MoneySourceName(source));
    out += '\n';
    for (const Sample& s : rows_) {
        out += fmt::format("{:.2f},{:.2f},{},{},{},{},{},{},{},{},{},{},{:.1f},{},{},{},{}", s.seconds, s.seconds / 60.0,
                           s.level, s.gold, s.smile, s.diamond, s.incomePerSecond, s.plotsOpen, s.buildings,
                           s.newestKind, s.lockedFeatures, s.purchases, s.longestQuiet, s.customerTier, s.rolesOwned,
                           s.served, s.walkers);
        for (MoneySource source : kGoldSources) out += fmt::format(",{}", s.goldFrom[std::size_t(source)]);
        for (MoneySource source : kDiamondSources) out += fmt::format(",{}", s.diamondFrom[std::size_t(source)]);
        out += '\n';
    }
    return out;
}

std::string ProgressReport::Svg() const {
    constexpr double kWidth = 800, kHeight = 480, kLeft = 60, kRight = 20, kTop = 30, kBottom = 50;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // Never below one minute, which keeps the x scale from dividing by zero on an empty or very
    // short run.
    const double lastMinute = rows_.empty() ? 1.0 : std::max(1.0, rows_.back().seconds / 60.0);
    int topLevel = 1;
    for (const Sample& s : rows_) topLevel = std::max(topLevel, s.level);
    // The plot area is 720 wide and starts at 60, so in a 10-minute run the fifth minute lands at
    // x = 420.
    auto x = [&](double seconds) { return kLeft + plotW * (seconds / 60.0) / lastMinute; };
    // SVG counts y downwards, hence the inversion. With a top level of 20, level 5 lands at 30 +
    // 400 * 0.75 = 330. topLevel starts at 1, so the division is sound without rows.
    auto y = [&](double level) { return kTop + plotH * (1.0 - level / topLevel); };

    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"#fffdf6\"/>\n"
        "<text x=\"{2}\" y=\"18\" font-size=\"14\">Shown level over play time (greedy player)</text>\n",
        kWidth, kHeight, kLeft);
    // Axes with a tick every tenth of the run and every fifth level.
    out +=
        fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"#333\"/>\n", kLeft, kTop, kTop + plotH);
    out += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"#333\"/>\n", kLeft, kTop + plotH,
                       kLeft + plotW);
    for (int i = 0; i <= 10; ++i) {
        const double minute = lastMinute * i / 10.0;
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{:.0f}</text>\n", x(minute * 60.0),
                           kTop + plotH + 16, minute);
    }
    out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">minutes of play</text>\n",
                       kLeft + plotW / 2, kHeight - 10);
    for (int level = 0; level <= topLevel; level += 5) {
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n", kLeft - 6, y(level) + 4,
                           level);
    }
    // The level as a step line.
    std::string points;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // First a point at the new time but the old level, then one at the new level. This draws a
        // flat run and a vertical step instead of a slope.
        if (i > 0) points += fmt::format("{:.1f},{:.1f} ", x(rows_[i].seconds), y(rows_[i - 1].level));
        points += fmt::format("{:.1f},{:.1f} ", x(rows_[i].seconds), y(rows_[i].level));
    }
    out += "<polyline fill=\"none\" stroke=\"#d2691e\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    // When the marked levels were reached.
    for (int level : kMarkedLevels) {
        const double at = ReachedAt(level);
        // A marked level that was not reached gets no dot; it could also lie above the top of the
        // chart.
        if (at < 0) continue;
        out += fmt::format(
            "<circle cx=\"{0:.1f}\" cy=\"{1:.1f}\" r=\"4\" fill=\"#1e6fd2\"/>\n"
            "<text x=\"{2:.1f}\" y=\"{3:.1f}\">level {4} at {5:.1f} min</text>\n",
            x(at), y(level), x(at) + 6, y(level) - 6, level, at / 60.0);
    }
    return out + "</svg>\n";
}

// Both texts are built before the first file is opened. The first failure ends the loop, so
// progress.csv may exist without progress.svg.
bool ProgressReport::Write(const std::string& dir, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that exists already is no error, so a report can be written over an earlier one.
    if (ec) {
        error = "cannot create the report folder " + dir + ": " + ec.message();
        return false;
    }
    for (const auto& [name, text] : {std::pair<const char*, std::string>{"progress.csv", Csv()},
                                     std::pair<const char*, std::string>{"progress.svg", Svg()}}) {
        const std::filesystem::path path = std::filesystem::path(dir) / name;
        std::ofstream file(path, std::ios::binary);
        file << text;
        if (!file.good()) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace wm
