// StreetGuide: the tutorial on the street: the first-run chain, the first level-up's steps, and
// the feature introductions shown once every screen has closed. The street asks for each through
// StreetNotices and SideScreenLinks runs them here. It sits with the side activities because its
// introductions open their screens (the day task, the lucky wheel, the time package).
#pragma once

namespace wm {

class PlanMgr;

class StreetGuide {
public:
    // Step 0 of the first-run chain; each step's tap opens the next: plot 0, the land screen, its
    // price, plot 0 again, the build screen.
    static void StartChain(PlanMgr& street);
    // Steps 5 and 6, once: plot 0, then the upgrade screen's level-up.
    static void FirstLevel(PlanMgr& street);
    // With no screen open: the first introduction still unseen whose feature is open (the sale
    // offer, garbage, the sale button, the car of customers, the superstar, the first day task, the
    // first thief, the lucky wheel, the time package), else the level-ups waiting to be shown.
    static void WhileScreensClosed(PlanMgr& street);
};

}  // namespace wm
