// ProgressReport: how a headless run progressed, as progress.csv and progress.svg (--report DIR).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "player/MoneySource.h"

namespace wm {

class MoneyLedger;

class ProgressReport {
public:
    struct Sample {
        double seconds = 0.0;
        int level = 0;  // shown level
        std::int64_t gold = 0;
        std::int64_t smile = 0;
        std::int64_t diamond = 0;
        std::int64_t incomePerSecond = 0;
        int plotsOpen = 0;
        int buildings = 0;
        int newestKind = -1;        // highest building kind standing on the street, -1 for none
        int lockedFeatures = 0;     // feature locks 0..10 still closed
        int purchases = 0;          // purchases made so far (NotePurchases)
        double longestQuiet = 0.0;  // longest stretch without a purchase so far, seconds
        int customerTier = 0;       // customer tiers bought (GUESTNUM rows)
        int rolesOwned = 0;         // roles owned, the thief's row among them
        std::int64_t served = 0;    // customers who have paid at least once so far
        int walkers = 0;            // customers, cars and thieves on the street now
        // Gold and diamonds gained so far in the run, by source (kGoldSources, kDiamondSources).
        std::array<std::int64_t, kMoneySourceCount> goldFrom{};
        std::array<std::int64_t, kMoneySourceCount> diamondFrom{};
    };

    // The sources that pay gold and diamonds: the columns gold_from_<name> and
    // diamond_from_<name>, in this order.
    static constexpr std::array kGoldSources = {
        MoneySource::CustomerPayment, MoneySource::Garbage,   MoneySource::ThiefCaught, MoneySource::OfflineIncome,
        MoneySource::StartingMoney,   MoneySource::ShopSale,  MoneySource::StorePack,   MoneySource::SuperstarShow,
        MoneySource::LuckyWheel,      MoneySource::TimedGift, MoneySource::LoginReward, MoneySource::DayTask,
    };
    static constexpr std::array kDiamondSources = {
        MoneySource::LevelUpAward, MoneySource::StartingMoney, MoneySource::StorePack,
        MoneySource::VideoReward,  MoneySource::Achievement,   MoneySource::LoginReward,
    };

    static constexpr double kPeriod = 60.0;  // game seconds between regular rows

    // Whether a row is due: the first one, one every kPeriod seconds and one whenever the shown
    // level changes. Cheap, so a run can ask every frame and capture only when it is due.
    bool Due(double seconds, int level) const;
    // Fills the purchase columns from NotePurchases and keeps the row.
    void Add(Sample sample);
    // The purchase count at `seconds` of play; a rise ends a stretch without purchases.
    void NotePurchases(double seconds, int count);
    // The longest stretch without a purchase up to `seconds` (the open one included).
    double LongestQuiet(double seconds) const;
    // Adds the sample when it is due.
    void Offer(const Sample& sample) {
        if (Due(sample.seconds, sample.level)) Add(sample);
    }
    // The state of the running game now (player state, street and tables), with the income by
    // source that `ledger` counted (none without one).
    static Sample Capture(double seconds, const MoneyLedger* ledger = nullptr);

    const std::vector<Sample>& Rows() const { return rows_; }
    // Game seconds at which the shown level first reached `level`, or a negative value.
    double ReachedAt(int level) const;

    // Writes DIR/progress.csv and DIR/progress.svg, creating DIR; false with `error` set when
    // a file cannot be written.
    bool Write(const std::string& dir, std::string& error) const;
    std::string Csv() const;
    std::string Svg() const;

private:
    std::vector<Sample> rows_;
    double nextRow_ = 0.0;
    int purchases_ = 0;
    double lastPurchase_ = 0.0;
    double longestQuiet_ = 0.0;
};

}  // namespace wm
