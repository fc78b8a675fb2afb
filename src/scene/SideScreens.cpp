// SideScreens: builds the side activities' screens.
#include "scene/SideScreens.h"

namespace wm {

void SideScreens::Build(UIRoot& root) {
    screens::BuildLoginReward(root);
    screens::BuildDayTasks(root);
    screens::BuildAchievement(root);
}

}  // namespace wm
