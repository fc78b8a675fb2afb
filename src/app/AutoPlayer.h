// AutoPlayer: the greedy player of headless runs. Once a second it answers what is open (a
// level-up is taken with its button, so its diamonds are paid; login rewards, night-end summaries,
// day tasks and achievements are claimed), takes the timed gift, the finished day task and
// claimable achievements from the HUD (RewardClaims), buys the plot for sale when it costs
// diamonds or smile coins it has, buys a role with the smile coins such a plot does not need,
// buys a gold or smile-coin pack with diamonds no plot waits for when it brings a move nearer
// (PackBuys), spins the lucky wheel with a stored spin or such diamonds, moves to the next city
// when it pays back (CityMove), then makes the gold move that pays for itself soonest
// (GreedyMoves, customer tiers among them), or saves for it when it cannot pay yet. Everything goes through the screens a player's taps open, and
// nothing is random, so a run is the same for a seed.
#pragma once

namespace wm {

struct Move;

class AutoPlayer {
public:
    static constexpr float kThinkPeriod = 1.0f;  // seconds of game time between moves

    void Update(float dt);
    // Purchases made: land, shops, upgrades, roles, tiers and paid spins (not the free ones).
    int moves() const { return moves_; }

private:
    void CloseScreens();
    bool BuyLandWithoutGold();
    bool BuyRole();
    bool SpinWheel();
    bool RaiseTier();
    bool Make(const Move& move);
    bool BuyLand(int plot);
    bool Build(int plot, int kind);
    bool Replace(int plot, int kind);
    bool Upgrade(int plot, int row);

    float wait_ = kThinkPeriod;
    int moves_ = 0;
};

}  // namespace wm
