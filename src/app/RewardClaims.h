// RewardClaims: how the greedy player takes what the game hands out, through the operations the
// screens' buttons reach: the login reward, the night-end summary, the day task, achievements and
// the timed gift. Each returns true when it took something.
#pragma once

namespace wm {

class UIBase;

class RewardClaims {
public:
    // Answers an open side screen with its claim; false for any other screen.
    static bool Answer(UIBase* screen);
    // Opens and takes what waits behind a HUD button: the finished day task, claimable
    // achievements, the ready gift.
    static bool TakeWaiting();

private:
    static bool ClaimAchievements();
};

}  // namespace wm
