// CoreLoopScreens: the core loop's screens built from the UI kit. Each screen is a dimmed
// full-screen node holding its card, "box"; the screen's fields are the card's neighbours (or,
// for the prices, children of the button they are paid with), named after the fields, so scripted
// taps and the tutorial reach them by path ("UIRoot/uiLandLock/btnBuy").
#include "scene/CoreLoopScreens.h"

#include "scene/ScreenParts.h"

namespace wm {

void CoreLoopScreens::Build(UIRoot& root) {
    screens::BuildShop2(root);
    screens::BuildBuild(root);
    screens::BuildGetBuilding(root);
    screens::BuildLandLock(root);
    screens::BuildUnlock(root);
    screens::BuildSell(root);
    screens::BuildLevelUp(root);
    screens::BuildIncome(root);
}

}  // namespace wm
