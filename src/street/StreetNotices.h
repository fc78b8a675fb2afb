// StreetNotices: what the street tells the screens, and the few things it asks them.
//
// The street never names a screen. It fires these notices; the screen manager and the HUD connect
// to them in their creation step, tied to themselves, so a destroyed screen drops out. Each has
// one listener in the game, so the screens repaint in the order the street fires them, which is
// the order it called them in when it called them itself. The questions are answered by the
// screen manager once it is there; unanswered (the street on its own, in tests), no screen is
// open, no tutorial step holds the taps and the street keeps its own income per second.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Signal.h"

namespace wm {

class GroundItem;
class PlanMgr;
class Node;

struct StreetNotices {
    // --- notices
    // A plot tapped outside move mode and not dragged: the screens open the build screen for an
    // owned empty plot, the upgrade screen for a shop, the land screen for a plot on sale.
    static inline Signal<GroundItem&> plotTapped;
    // The all-shop double and the more-people boost, each frame they run: the share of the boost
    // left (1 at its start, below 0 on its last frame) and the seconds left; then their end.
    static inline Signal<float, float> saleBoostRan;
    static inline Signal<> saleBoostEnded;
    static inline Signal<float, float> morePeopleRan;
    static inline Signal<> morePeopleEnded;
    // The earning multiplier shown changed (a buff came or went, a double started or ended).
    static inline Signal<> earningChanged;
    // An all-shop double paid for by a video started: the HUD's coin burst.
    static inline Signal<> doubleBought;
    // The street's income per second, recounted.
    static inline Signal<std::int64_t> incomePerSecondCounted;
    // A customer paid a shop (gold), or left pleased or robbed (smiles, negative when robbed).
    static inline Signal<std::int64_t> customerPaid;
    // A thief was caught; the gold it paid (0 when his victim had nothing left).
    static inline Signal<std::int64_t> thiefCaught;
    static inline Signal<std::int64_t> customerLeft;

    // The street's start, in this order: its saved boosts are back, so the day is restored
    // (startingDay); the HUD and the city screen get ready (startingScreens); the first game
    // begins, before its plot 0 is laid (firstGame); every plot is laid (streetReady).
    static inline Signal<> startingDay;
    static inline Signal<> startingScreens;
    static inline Signal<> firstGame;
    static inline Signal<> streetReady;
    // The game goes to the background or quits: what is saved beside the street's own state.
    static inline Signal<> leaving;
    // The game comes back from the background after a known time away.
    static inline Signal<> resumed;
    // The tutorial the street asks for (run by the screens, since every step points at one): the
    // first-run chain, the first level-up's steps, the introductions due once screens closed.
    static inline Signal<PlanMgr&> guideChainDue;
    static inline Signal<PlanMgr&> firstLevelGuideDue;
    static inline Signal<PlanMgr&> screensClosedGuideDue;
    // A plot's building was taken down (sold): the sell screen closes.
    static inline Signal<GroundItem&> buildingCleared;

    // --- questions
    // A screen is open (the street then takes no taps and its camera holds still).
    static inline std::function<bool()> anyScreenOpen;
    // A tutorial step that takes no taps elsewhere is on screen.
    static inline std::function<bool()> guideHoldsTaps;
    // The income per second as the HUD keeps it; none without a HUD.
    static inline std::function<std::optional<std::int64_t>()> shownIncomePerSecond;
    // Shows tutorial step `step` over `target` (a street object, or a screen's when `isUi`),
    // offset in canvas units; `tap` runs when the player completes it. False when no tutorial
    // overlay is there to show it.
    static inline std::function<bool(int step, Node* target, bool isUi, glm::vec2 offset, std::function<void()> tap)>
        openGuide;

    // The HUD's guest slot, copied once per seat into a shop's overlay; none without a HUD.
    static inline std::function<Node*()> guestSlotTemplate;
    // Flips move mode through the HUD's switch, so the switch shows it; false without a HUD.
    static inline std::function<bool()> toggleMoveSwitch;

    static bool AnyScreenOpen() { return anyScreenOpen && anyScreenOpen(); }
    static Node* GuestSlotTemplate() { return guestSlotTemplate ? guestSlotTemplate() : nullptr; }
    static bool ToggleMoveSwitch() { return toggleMoveSwitch && toggleMoveSwitch(); }
    static bool GuideHoldsTaps() { return guideHoldsTaps && guideHoldsTaps(); }
    static std::optional<std::int64_t> ShownIncomePerSecond() {
        return shownIncomePerSecond ? shownIncomePerSecond() : std::nullopt;
    }
    static bool OpenGuide(int step, Node* target, bool isUi, glm::vec2 offset, std::function<void()> tap) {
        return openGuide && openGuide(step, target, isUi, offset, std::move(tap));
    }
};

}  // namespace wm
