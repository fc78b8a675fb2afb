// StreetEventLinks: where the street's boosts and events reach the rest of the game (player state,
// sound, analytics, and the screens, HUD and tutorial through StreetNotices). Kept in one place so
// the timers read plainly.
#pragma once

#include <functional>
#include <string_view>

namespace wm {

class Node;

class StreetEventLinks {
public:
    // --- player state
    // Feature lock 0 is open: sale offers may be placed.
    static bool SaleOpen();
    // The first-purchase pack was bought (+1 on the shown multiplier).
    static bool BuyDouble();
    // The time package was bought (+0.2 on the multiplier).
    static bool BuyTimePackage();
    // The level display setting (1 shows the shops' levels).
    static int OpenLevel();

    // --- screens and tutorial
    static bool AnyScreenOpen();
    // Points the sale tutorial (step 8) at a plot; `done` runs when the player taps it.
    static void OpenSaleGuide(Node* plot, std::function<void()> done);

    // --- HUD, through StreetNotices (remaining share 0..1, remaining seconds)
    static void SaleRan(float progress, float second);
    static void SaleEnd();
    static void MorePeopleRan(float progress, float second);
    static void MorePeopleEnd();
    static void UpdateEarningText();
    static void MoneyEffect();

    // --- sound and analytics
    // The superstar music (sound 14), faded in on `source`, or faded out; the street's music
    // (sound 1) fades to a quarter while it plays and back after.
    static void PlaySuperMusic(Node* source);
    static void StopSuperMusic();
    static void SendEvent(std::string_view action, std::string_view label);
};

}  // namespace wm
