// SaveCatalogue: every key of the saved state, its type, default, valid range and what a load does
// outside it. Keys and their meaning never change: old saves must load.
#include "player/SaveCatalogue.h"

#include <array>

namespace wm {
namespace {

using T = RecordType;
using A = OutOfRange;
using R = RowBound;

// A double cannot hold this number exactly: it rounds up to 2^63, one more than the largest signed
// 64-bit value. Converting this bound straight to a 64-bit integer would overflow, so compare
// before converting.
constexpr double kAmountMax = 9223372036854775807.0;
// Counters that only rise by one stay well below the 32-bit end, so the next step cannot wrap.
constexpr double kCountMax = 1000000000.0;
// haveGround is a count and may reach 30, while plot keys are numbered 0..29. Those key ranges are
// written out in the table, so a change here must be made there too.
constexpr double kPlots = 30;      // plot positions of the street
// Ids start at 0, so the highest valid one is kKinds - 1 = 29. The numbered Role and
// BuildingsBuild keys repeat that 29 as a literal.
constexpr double kKinds = 30;      // building kinds and roles the save holds
// Applied to each coordinate separately and in both directions, as -kFar..kFar.
constexpr double kFar = 100000.0;  // a saved walker stands within this of the street

// Shorthands: a key without a number, and a key with the numbers first..last.
constexpr SaveRecord Int(std::string_view key, double def, double min, double max, A action, R rows,
                         std::string_view meaning) {
    // The two -1 values stand for a key without a number. The record is filled by position, so
    // these values must keep the order of SaveRecord's fields; note that rows comes before action
    // there, the reverse of the parameters.
    return {key, -1, -1, {}, T::Int, def, {}, min, max, rows, action, meaning};
}
// One line describes a whole family of keys: "groundKey", 0, 29, "pro0" covers groundKey0pro0 to
// groundKey29pro0, both ends included. They all share one default, range and action.
constexpr SaveRecord Ints(std::string_view prefix, int first, int last, std::string_view suffix, double def, double min,
                          double max, A action, R rows, std::string_view meaning) {
    return {prefix, first, last, suffix, T::Int, def, {}, min, max, rows, action, meaning};
}
// A switch held as 0 or 1. Clamping loads a saved 7 as 1 and a saved -3 as 0. Switches that start
// on, such as audio_ and bgm_, pass 1 as the default.
constexpr SaveRecord Flag(std::string_view key, double def, std::string_view meaning) {
    return Int(key, def, 0, 1, A::Clamp, R::None, meaning);
}
// Money has a record type of its own because balances are 64-bit. The lower bound of 0 keeps a
// loaded balance within the rule AddMoney follows, that a balance is never negative.
constexpr SaveRecord Amount(std::string_view key, std::string_view meaning) {
    return {key, -1, -1, {}, T::Amount, 0, {}, 0, kAmountMax, R::None, A::Clamp, meaning};
}
// A date has no numeric range, so both bounds are 0 and carry no meaning. The action is Default
// because a bad date has no nearest valid end to be clamped to.
constexpr SaveRecord Date(std::string_view key, std::string_view meaning) {
    return {key, -1, -1, {}, T::DateTime, 0, "", 0, 0, R::None, A::Default, meaning};
}
// Free text follows the date pattern: the bounds are unused zeros, and only the record type
// differs.
constexpr SaveRecord Text(std::string_view key, std::string_view meaning) {
    return {key, -1, -1, {}, T::Text, 0, "", 0, 0, R::None, A::Default, meaning};
}
// Takes the number range directly, so it serves numbered keys and, with -1, -1, single ones such
// as day_timeCount. A value out of range falls back to 0 instead of the nearest end: a saved x of
// 250000 loads as 0, not 100000.
constexpr SaveRecord Float(std::string_view prefix, int first, int last, std::string_view suffix, double min,
                           double max, std::string_view meaning) {
    return {prefix, first, last, suffix, T::Float, 0, {}, min, max, R::None, A::Default, meaning};
}

// The array takes its length from the list, so adding a key needs no count changed. Prefixes
// repeat: rolePlaying with no suffix is the slot's flag, and with _x, _y and _z the position, so
// only prefix and suffix together tell records apart. Getters elsewhere pass just the key, which
// makes the spelling, default and range here the ones that count. The day_getCount_ row is written
// out in full because Amount takes no number range.
constexpr auto kRecords = std::to_array<SaveRecord>({
    Amount("Gold", "gold held"),
    Amount("Smile", "smile coins held"),
    Amount("Diamond", "diamonds held"),
    Amount("GoldReally", "gold gained in all"),
    Amount("SmileReally", "smile coins gained in all"),
    Amount("DiamondReally", "diamonds gained in all"),
    // A level past the table's top or below 0 would hand out level-ups without end.
    Int("levelKey", 0, 0, 100000, A::Clamp, R::Level, "internal level (shown level - 1)"),
    Int("expKey", 0, 0, 2147483647.0, A::Clamp, R::None, "experience inside the level"),
    Int("thiefNum", 0, 0, kCountMax, A::Clamp, R::None, "thieves counter; no rule uses it"),
    Int("buildinguuid", 0, 0, kCountMax, A::Clamp, R::None, "next building serial number"),
    Int("haveGround", 0, 0, kPlots, A::Clamp, R::None, "plots bought so far (the owned plots tell it too)"),
    Int("saleDay", 0, 0, kCountMax, A::Clamp, R::None, "sale-day counter"),
    Flag("openLevel", 0, "settings switch"),
    Flag("openHP", 1, "settings switch"),
    Flag("batterySaver", 0, "30 frames a second"),
    Flag("BuyTimePackage", 0, "time package bought"),
    Int("roleType", 0, 0, 1000, A::Clamp, R::GuestNum, "customer-count tier"),
    Ints("Role", 0, 29, {}, 0, 0, 1, A::Clamp, R::None, "role n owned"),
    Ints("Achieve", 0, 99, {}, 0, 0, kCountMax, A::Clamp, R::None, "achievement n's state"),
    Ints("BuildingsBuild", 0, 29, {}, 0, 0, 1, A::Clamp, R::None, "building kind n built at least once"),
    Int("LoginDays", 0, 0, kCountMax, A::Clamp, R::None, "days on which the game was started"),
    Int("watchVideoTimes", 0, 0, kCountMax, A::Clamp, R::None, "rewarded videos watched today"),
    Int("watchGetCount", 0, 0, kCountMax, A::Clamp, R::None, "today's video-achievement claims"),
    Int("firstCost", 0, 0, 2, A::Clamp, R::None, "first-purchase pack: 1 bought, 2 its building taken"),
    Ints("groundKey", 0, 29, "groundState", 0, 0, 2, A::Clamp, R::None, "plot n: 0 locked, 1 on offer, 2 owned"),
    // A building id the tables do not have is no building: the plot stays empty.
    Ints("groundKey", 0, 29, "buildingId", -1, -1, kKinds - 1, A::Default, R::House, "plot n's building kind"),
    Ints("groundKey", 0, 29, "uuid", -1, -1, kCountMax, A::Default, R::None, "plot n's building serial"),
    Ints("groundKey", 0, 29, "buildingLevel", 0, 0, 9, A::Clamp, R::None, "plot n's reform level"),
    Ints("groundKey", 0, 29, "pro0", 0, 0, 10, A::Clamp, R::None, "plot n's capacity upgrades"),
    Ints("groundKey", 0, 29, "pro1", 0, 0, 10, A::Clamp, R::None, "plot n's consumption upgrades"),
    Ints("groundKey", 0, 29, "pro2", 0, 0, 10, A::Clamp, R::None, "plot n's speed upgrades"),
    Int("Shop_last", 0, 0, kKinds - 1, A::Clamp, R::House, "highest building id built so far"),
    Int("maxBuildingSend", -1, -1, kKinds - 1, A::Clamp, R::House, "highest building id reported"),
    Int("CurScenes", 0, 0, 1000, A::Clamp, R::NewCity, "current city"),
    Ints("rolePlaying", 0, 29, {}, 0, 0, 1, A::Clamp, R::None, "slot n holds a walking customer"),
    Ints("rolePlayingId", 0, 29, {}, 0, 0, kKinds - 1, A::Default, R::Person, "that customer's role"),
    Float("rolePlaying", 0, 29, "_x", -kFar, kFar, "that customer's position"),
    Float("rolePlaying", 0, 29, "_y", -kFar, kFar, "that customer's position"),
    Float("rolePlaying", 0, 29, "_z", -kFar, kFar, "that customer's position"),
    Date("OfflineTime", "when the game was last left"),
    Date("GameLastTimeLogin", "the start that opened the last login day"),
    Text("Language", "the language picked in the settings"),
    Flag("audio_", 1, "sound effects on"),
    Flag("bgm_", 1, "music on"),
    Int("day_task", 0, 0, 1000, A::Clamp, R::DailyTasks, "current day task"),
    Float("day_timeCount", -1, -1, {}, 0, 86400.0 * 366, "time into the day-night cycle"),
    {"day_getCount_", 0, 99, {}, T::Amount, 0, {}, 0, kAmountMax, R::None, A::Clamp, "progress of day task n"},
    Int("day_night", 0, 0, 1, A::Default, R::None, "night; anything else restarts the day"),
    Flag("day_got", 0, "day reward taken"),
    Flag("day_summary", 0, "the night's summary waits to be closed"),
    Amount("day_summaryReward", "the gold the waiting summary pays"),
    Date("GetGiftKey_", "time of the last timed gift"),
    Flag("FirstGame", 0, "first-game set-up done"),
    Flag("GameGuide", 0, "first tutorial step seen"),
    Flag("firstLevel", 0, "first-level tutorial done"),
    Flag("pickCoin", 0, "tutorial step done"),
    Flag("garbageGuide", 0, "tutorial step done"),
    Flag("saleGuide", 0, "tutorial step done"),
    Flag("morePeopleGuide", 0, "tutorial step done"),
    Flag("superGuide", 0, "tutorial step done"),
    Flag("firstTask", 0, "tutorial step done"),
    Flag("thiefGuide", 0, "tutorial step done"),
    Flag("luckyGuide", 0, "tutorial step done"),
    Flag("TimePackageFirst", 0, "tutorial step done"),
    Text("buffTime", "running boosts' times"),
    Text("buffEarning", "running boosts' earnings"),
    Flag("doubleSave", 0, "all-shop double running"),
    Float("doubleTimeCountSave", -1, -1, {}, 0, 86400.0 * 366, "all-shop double time"),
    Flag("nextGround", 0, "next-plot hint shown"),
    Int("LoginRewardGetTimes", 0, 0, 1000, A::Clamp, R::None, "login rewards taken"),
    Int("TimePackage", 0, 0, 3, A::Clamp, R::None, "time-package offer: never, running, over, not offered"),
    Date("TimePackageDateTime", "start of the time-package offer"),
    Flag("FirstLucky_Open", 0, "lucky wheel opened once"),
    Int("TurnTimes", 0, 0, kCountMax, A::Clamp, R::None, "lucky wheel spins"),
});

}  // namespace

// Hands out a view, not a copy. The array is a compile-time constant with static storage, so the
// span stays valid for the whole run and can be used even while other globals are being
// initialised.
std::span<const SaveRecord> SaveCatalogue() { return kRecords; }

}  // namespace wm
