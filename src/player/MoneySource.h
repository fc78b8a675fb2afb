// MoneySource: why a currency changed. Every change of gold, smiles or diamonds names one, so the
// balance report and the analytics can say where income came from and where it went.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wm {

enum class MoneySource : std::uint8_t {
    CustomerPayment,  // a customer paid at a shop, or left it smiling
    Garbage,          // rubbish picked up on the street
    ThiefCaught,      // a thief caught before he got away
    OfflineIncome,    // what the street earned while the game was closed
    LevelUpAward,     // the level-up screen's diamonds
    StartingMoney,    // the first run's gold and diamonds
    ShopPurchase,     // a building bought on a plot
    ShopUpgrade,      // a shop's upgrades and reforms
    ShopSale,         // a building sold
    LandPurchase,     // a plot bought
    StorePack,        // a pack paid for in the store (diamonds, the time package)
    VideoReward,      // diamonds of the watched-videos ladder
    SuperstarShow,    // the superstar's gold
    LuckyWheel,       // a wheel spin and its prize
    TimedGift,        // the HUD's timed gift
    LoginReward,      // a daily login reward
    DayTask,          // the night's reward for the day task
    Achievement,      // an achievement claimed
    RolePurchase,     // a role or a customer tier bought
    CarPeople,        // the car of car people called for diamonds
    CityPurchase,     // a later city bought
    PeriodicSave,     // the once-a-second save, which changes nothing
    Developer,        // developer commands and test set-ups
};

inline constexpr int kMoneySourceCount = int(MoneySource::Developer) + 1;

// Lower-case name of a source, as the report's columns and the analytics labels spell it.
constexpr std::string_view MoneySourceName(MoneySource source) {
    constexpr std::array<std::string_view, kMoneySourceCount> names = {
        "customer",      "garbage",      "thief",      "offline",  "level_up",   "start",
        "shop_purchase", "shop_upgrade", "shop_sale",  "land",     "store_pack", "video",
        "superstar",     "lucky_wheel",  "timed_gift", "login",    "day_task",   "achievement",
        "role",          "car_people",   "city",       "periodic", "developer",
    };
    const auto i = std::size_t(source);
    return i < names.size() ? names[i] : std::string_view{};
}

}  // namespace wm
