// MoneyType and MoneyReally: the three currencies, their lifetime totals, and their saved keys.
#pragma once

#include <string_view>

namespace wm {

// Arrays of money are indexed by this value; the names are the saved keys of the balances.
enum MoneyType : int { Gold = 0, Smile = 1, Diamond = 2 };
// Lifetime gains of each kind, same order; the names are the saved keys of the totals.
enum MoneyReally : int { GoldReally = 0, SmileReally = 1, DiamondReally = 2 };

inline constexpr int kMoneyTypeCount = 3;

// "Gold", "Smile", "Diamond"; empty for a value outside the three.
constexpr std::string_view MoneyTypeName(int type) {
    constexpr std::string_view names[kMoneyTypeCount] = {"Gold", "Smile", "Diamond"};
    return type >= 0 && type < kMoneyTypeCount ? names[type] : std::string_view{};
}
// "GoldReally", "SmileReally", "DiamondReally"; empty for a value outside the three.
constexpr std::string_view MoneyReallyName(int type) {
    constexpr std::string_view names[kMoneyTypeCount] = {"GoldReally", "SmileReally", "DiamondReally"};
    return type >= 0 && type < kMoneyTypeCount ? names[type] : std::string_view{};
}

}  // namespace wm
