// PackBuys: when the greedy player spends diamonds on the gold or smile-coin store, as a player
// taps them: the store opens, the chosen pack's buy button is pressed, the store closes. Only
// spare diamonds are spent, those no diamond plot to come waits for.
// - A gold pack pays when the player is saving for its best move and the pack's gold brings that
//   move at least a minute of income nearer: the cheapest pack that covers what is missing, or
//   else the largest the diamonds pay for.
// - A smile-coin pack pays when the plot for sale is priced in smile coins the player lacks and
//   its level is reached: the cheapest pack that covers the difference.
#pragma once

#include <cstdint>

namespace wm {

class PackStore;
struct Move;

class PackBuys {
public:
    static constexpr double kSecondsNearer = 60.0;

    static bool Gold(const Move* best, std::int64_t gold, double income, std::int64_t spareDiamonds);
    static bool SmileForPlot(std::int64_t spareDiamonds);

private:
    // Buys the pack `pick` chooses among the store's (amount, price) entries; false when none.
    template <class Pick>
    static bool BuyFrom(PackStore* store, Pick pick);
};

}  // namespace wm
