// SideScreens: the side activities' screens built from the UI kit: the login
// reward, the night-end summary, the day task and the achievements, each an
// inactive node named after its UIRoot field with its children named after the
// screen's fields, so scripted taps reach them by path
// ("UIRoot/uiLoginReward/btnGet").
#pragma once

namespace wm {

class UIRoot;

class SideScreens {
public:
    // Adds the screens under `root`'s node and sets root's fields to them.
    static void Build(UIRoot& root);
};

namespace screens {

void BuildLoginReward(UIRoot& root);
// The night-end summary and the day-task screen.
void BuildDayTasks(UIRoot& root);
// The achievements list.
void BuildAchievement(UIRoot& root);

}  // namespace screens
}  // namespace wm
