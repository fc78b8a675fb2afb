// FeatureLock: the ids of GameData::Lock, one per opening level of the LEVELOPEN row.
#pragma once

namespace wm::FeatureLock {

constexpr int Sale = 0;              // SaleOpen: sale offers on shops
constexpr int Gold = 1;              // GoldOpen: garbage to pick up
constexpr int AllSale = 2;           // AllSaleOpen: the all-shop double
constexpr int Fame = 3;              // FameOpen: superstar shows
constexpr int Thief = 4;             // ThiefOpen
constexpr int HP = 5;                // HPOpen: the walkers' budget bars
constexpr int LuckRandom = 6;        // LuckRandomOpen: the lucky wheel
constexpr int RoleRed = 7;           // RoleRed: the role marker
constexpr int InterVedio = 8;        // InterVedio: interstitial adverts
constexpr int LevelNotification = 9; // LevelNotification
constexpr int TimePackage = 10;      // TimePackage

}  // namespace wm::FeatureLock
