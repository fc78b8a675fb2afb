// OfflineIncome: what the street earned while the game was away, shop by shop, and the smile
// coins of the same time; the offline income screen shows and grants it.
#pragma once

#include <cstdint>
#include <vector>

namespace wm {

class OfflineIncome {
public:
    // Earnings count at most four hours away.
    static constexpr double kMaxSeconds = 14400.0;

    struct Shop {
        int groundIndex = 0;
        int buildingId = -1;
        int buildingLevel = 0;
        std::int64_t gold = 0;  // this shop's share before the level factor
        std::int64_t paid = 0;  // the same with the level's factor: what its row shows
    };

    double offlineSec = 0.0;      // the seconds counted, 0..kMaxSeconds
    std::vector<Shop> shops;      // shops that earned anything, in plot order
    std::int64_t income = 0;      // the total: the sum of the shops' `paid`, so rows and total agree
    std::int32_t smile = 0;       // smile coins, which also count as experience

    // From the street's plots and the player's level, for `secondsAway` (negative counts as 0).
    static OfflineIncome Compute(double secondsAway);
};

}  // namespace wm
