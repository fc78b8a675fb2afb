// AutoPlayer: the greedy player of headless runs. Once a second it answers what is open (a
// level-up is taken with its button, so its diamonds are paid; login rewards, night-end summaries,
// day tasks and achievements are claimed), takes the timed gift, the finished day task and
// claimable achievements from the HUD (RewardClaims), buys the plot for sale when it costs
// diamonds or smile coins it has, buys a role with the smile coins such a plot does not need,
// buys a gold or smile-coin pack with diamonds no plot waits for when it brings a move nearer
// (PackBuys), spins the lucky wheel with a stored spin or such diamonds, moves to the next city
// when it pays back (CityMove), then makes the gold move that pays for itself soonest
// (GreedyMoves, customer tiers among them), or saves for it when it cannot pay yet. While that
// move is more than kPatience away (or no move adds income) it spends small change, at most
// kSpareShare of its gold, on the cheapest step an upgrade screen offers or the newest kind in
// place of an older shop, as a player with gold and nothing to save for does: these raise the
// income the HUD shows, the base of the rewards. Everything goes through the screens a player's
// taps open, and nothing is random, so a run is the same for a seed.
#pragma once

#include <cstdint>

namespace wm {

struct Move;

class AutoPlayer {
public:
    static constexpr float kThinkPeriod = 1.0f;  // seconds of game time between moves
    static constexpr double kPatience = 300.0;   // seconds of saving before small change is spent
    static constexpr double kSpareShare = 0.1;   // most of the gold held one such step may take

    void Update(float dt);
    // Purchases made: land, shops, upgrades, roles, tiers and paid spins (not the free ones).
    int moves() const { return moves_; }

private:
    void CloseScreens();
    bool BuyLandWithoutGold();
    bool BuyRole();
    bool SpinWheel();
    bool RaiseTier();
    bool SpendSpareGold(const Move* saved, std::int64_t gold, double income);
    bool Make(const Move& move);
    bool BuyLand(int plot);
    bool Build(int plot, int kind);
    bool Replace(int plot, int kind);
    bool Upgrade(int plot, int row);

    float wait_ = kThinkPeriod;
    int moves_ = 0;
};

}  // namespace wm
