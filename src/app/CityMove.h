// CityMove: when the greedy player moves to the next city. A city adds no income: it costs its
// NeedGold, and its LevelMultiply raises every later upgrade, reform and tier price against the
// current city's. So the move pays back, in the greedy player's terms, when the street's income
// earns back its whole cost (the price, and what the raise adds to the upgrades on offer now) no
// later than the best gold move would pay for itself: the gold would do no better waiting for
// that move. With no gold move left that adds anything, the city is taken once the gold reaches
// its price. The move goes through the city screen: its right arrow, then its buy button.
#pragma once

#include <cstdint>
#include <vector>

namespace wm {

struct Move;

class CityMove {
public:
    // Seconds of `income` the next city costs, counting the raise on `moves`; infinite without
    // a next city or without income.
    static double Cost(const std::vector<Move>& moves, double income);
    // Whether to move now: the gold reaches the next city's price and its cost in seconds is at
    // most `bestPayback`, the best gold move's seconds to pay for itself (infinite when none).
    static bool Due(const std::vector<Move>& moves, std::int64_t gold, double income, double bestPayback);
    // Buys the next city through the city screen; true when it became the current city.
    static bool Make();
};

}  // namespace wm
