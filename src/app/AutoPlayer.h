// AutoPlayer: a simple greedy player for headless runs. Once a second it closes what is open,
// then buys the next plot if it can, else builds the dearest affordable shop on an empty plot,
// else pays for the cheapest affordable upgrade, through the screens a player's taps open.
#pragma once

namespace wm {

class AutoPlayer {
public:
    static constexpr float kThinkPeriod = 1.0f;  // seconds of game time between moves

    void Update(float dt);
    int moves() const { return moves_; }

private:
    bool BuyLand();
    bool Build();
    bool Upgrade();

    float wait_ = kThinkPeriod;
    int moves_ = 0;
};

}  // namespace wm
