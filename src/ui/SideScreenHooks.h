// SideScreenHooks: what the screen manager, the HUD and the street's screens tell the side
// activities (activities/, a folder above this one) and the little they ask of them.
//
// ui/ never names a side screen's type. The side activities connect to these notices and answer
// these questions once the main scene's screens are built (SideScreenLinks), tied to the screen
// manager, so a scene reload drops them. Each notice has one listener in the game, so it runs at
// the point where the screen that fires it once called the side screen itself. Unanswered (ui/
// on its own, in tests), nothing happens and the questions read as "nothing to show".
#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace wm {

class TaskTip;
class UIRoot;

struct SideScreenHooks {
    // --- notices
    // A checked close of this screen manager left no screen open: the achievements recount what
    // can be claimed.
    static inline Signal<UIRoot&> lastScreenClosed;
    // The upgrade screen is closing: the login reward, until its first claim, opens then.
    static inline Signal<> upgradeScreenClosing;
    // A shop's building was reformed one level on the upgrade screen: the day task counts it.
    static inline Signal<> shopReformed;

    // --- questions
    // Fills the HUD's day-task panel with today's task; unset, the panel keeps what it shows.
    static inline std::function<void(TaskTip&)> fillTaskTip;
    // The next customer tier is open and affordable: the HUD's role button shows its red point.
    static inline std::function<bool()> rolesRedPoint;
    // The superstar's offer was opened by the tutorial: its next step points at the offer's
    // double button.
    static inline std::function<void()> guideSuperDouble;
};

}  // namespace wm
