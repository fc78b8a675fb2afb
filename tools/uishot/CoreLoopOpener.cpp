// CoreLoopOpener: each screen's entry and the plot it is given.
#include "CoreLoopOpener.h"

#include <functional>

#include "engine/core/Log.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UIGetBuilding.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UIRoot.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"
#include "ui/UIUnlock.h"

namespace wm {

namespace {

// Returns the first match in the order of `grounds`, skipping empty slots, or null when there is
// no PlanMgr or nothing fits. The caller does not own the result.
GroundItem* FirstPlot(const std::function<bool(const GroundItem&)>& fits) {
    if (!PlanMgr::Instance) return nullptr;
    for (const auto& g : PlanMgr::Instance->grounds)
        if (g && fits(*g)) return g.Get();
    return nullptr;
}

GroundItem* Built() { return FirstPlot([](const GroundItem& g) { return g.buildingId >= 0; }); }

// Returns true so that a branch can end with `return Missing(...)`: the name was recognised, and
// ScreenOpener::Open must not go on to try its own entries for it.
bool Missing(const std::string& name, const char* what) {
    Log::Error("uishot: {} needs {} in the save", name, what);
    return true;
}

}  // namespace

bool OpenCoreLoopScreen(UIRoot& root, const std::string& name) {
    if (name == "uiShop2") {
        GroundItem* plot = Built();
        if (!plot || !root.uiShop2) return Missing(name, "a built plot");
        root.uiShop2->Init(plot->groundIndex);
    } else if (name == "uiSell") {
        GroundItem* plot = Built();
        if (!plot || !root.uiSell) return Missing(name, "a built plot");
        root.uiSell->Init(plot);
    } else if (name == "uiBuild") {
        // Prefers a plot in state 2 with no building, where a negative buildingId means none. If
        // the save has no such plot, the next line settles for any plot, so the screen can still
        // be shown.
        GroundItem* plot = FirstPlot([](const GroundItem& g) { return g.groundState == 2 && g.buildingId < 0; });
        if (!plot) plot = FirstPlot([](const GroundItem&) { return true; });
        if (!plot || !root.uiBuild) return Missing(name, "a plot");
        root.uiBuild->Init(plot);
    } else if (name == "uiLandLock") {
        // State 1 is the plot on offer; there is no fallback here, so a save without one only logs
        // an error.
        GroundItem* plot = FirstPlot([](const GroundItem& g) { return g.groundState == 1; });
        if (!plot || !root.uiLandLock) return Missing(name, "a plot on offer");
        root.uiLandLock->Init(plot->groundIndex);
    } else if (name == "uiUnlock") {
        if (!root.uiUnlock || !GameData::Instance) return Missing(name, "the player state");
        // Init gets the player's `haveGround` value instead of a plot, and the screen is then
        // opened through the root, unlike in the plot branches above.
        root.uiUnlock->Init(GameData::Instance->haveGround);
        root.Open(root.uiUnlock.Get());
    } else if (name == "uiGetBuilding") {
        if (!root.uiGetBuilding) return Missing(name, "its screen");
        root.uiGetBuilding->Init(3, {});
        root.Open(root.uiGetBuilding.Get());
    } else if (name == "uiLevelUp" || name == "uiLevelUp1") {
        // Three levels at once, or the very first level-up with its single button.
        if (!root.uiLevelUp) return Missing(name, "its screen");
        // Both names share one screen and differ only in the levels passed: 2 to 5, or 0 to 1.
        if (name == "uiLevelUp") root.uiLevelUp->Init(2, 5, {});
        else root.uiLevelUp->Init(0, 1, {});
    } else {
        // Tells the caller that the name is not handled here, so it can look the screen up itself.
        return false;
    }
    return true;
}

}  // namespace wm
