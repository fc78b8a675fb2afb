// GreedyMoves: what the greedy player could do with its gold next, each move with its price and
// the gold a second it would add (IncomeEstimate), and the choice by payback.
#pragma once

#include <cstdint>
#include <vector>

#include "app/IncomeEstimate.h"

namespace wm {

struct Move {
    enum class Kind {
        Land,     // buy the plot for sale, to build `what` on it next
        Build,    // build kind `what` on the empty plot
        Replace,  // sell the shop on the plot and build kind `what` instead
        Upgrade,  // row `what` of the upgrade screen (0 capacity, 1 consumption, 2 speed, 3 reform)
        Tier,     // the next customer tier of the role book: more customers in every burst
    };
    Kind kind = Kind::Build;
    int plot = -1;          // plot index
    int what = -1;          // HOUSE row, or upgrade row
    std::int64_t cost = 0;  // gold the whole move takes, after any sale
    double gain = 0.0;      // gold a second it adds
};

class GreedyMoves {
public:
    // Every gold move the screens offer now that adds income: land with the best shop for it,
    // a shop on an empty plot, a better kind in place of a standing shop, an upgrade (a capacity
    // step that adds only half a seat priced together with the step that completes the seat), a
    // reform where the reform gate holds the next upgrade back (priced together with it), and the
    // next customer tier.
    static std::vector<Move> List(const IncomeEstimate& estimate);

    // Every step an upgrade screen would take now on a standing shop (capacity, consumption,
    // speed, reform) and the newest kind the build screen offers in place of an older shop, at
    // the screens' prices and whatever they add: these raise what the HUD shows as income a
    // second, the base of the wheel, day-task, superstar and offline rewards, which the estimate
    // leaves out. Gains are 0.
    static std::vector<Move> ScreenSteps();

    // The estimate's gold a second for the street as it stands.
    static double Income(const IncomeEstimate& estimate);

    // The move that pays for itself soonest counting the wait to afford it: the least
    // (cost - gold) / income + cost / gain. Null when no move adds anything. Ties go to the
    // earlier move, so a run stays the same for a seed.
    static const Move* Best(const std::vector<Move>& moves, std::int64_t gold, double income);
    // Seconds until `move` has paid for itself: the wait to afford it and its cost over its gain.
    static double Payback(const Move& move, std::int64_t gold, double income);
};

}  // namespace wm
