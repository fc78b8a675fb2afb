// Test fixture of the side activities' screens: the core loop fixture (tables
// in code, English, the screen manager, the pop-ups, a phone host) with the
// login reward, day-task and achievement screens the scene assembly builds,
// pressed by taps through the frame loop.
#pragma once

#include "scene/HudScene.h"
#include "scene/SideScreens.h"
#include "ui/CoreLoopFixture.h"

namespace wm::test {

struct SideScreensFixture : CoreLoopFixture {
    SideScreensFixture() {
        Text(252, "Day _");
        Text(253, "Get _ diamonds");
        Text(259, "Get _ gold");
        // Gold and diamonds by turns, growing.
        const int bonus[][2] = {{0, 1000}, {1, 10}, {0, 5000}, {1, 20}, {0, 20000}, {1, 30}, {1, 100}};
        for (const auto& b : bonus) {
            auto* row = tables.dailybonus.add_items();
            row->set_type(b[0]);
            row->set_capcity(b[1]);
        }
        SideScreens::Build(*root);
        Frames(1);
    }
    // The HUD over the screens, with every tutorial step seen so no closing screen brings one up.
    void WithHud() {
        for (const char* seen : {"pickCoin", "garbageGuide", "saleGuide", "morePeopleGuide", "superGuide", "firstTask",
                                 "thiefGuide", "luckyGuide", "TimePackageFirst"})
            PlayerPrefs::SetInt(seen, 1);
        HudScene::Build(*scene, root->node(), *root);
        Frames(1);
    }
    // Marks the start as away for `seconds` (the offline income's stamp).
    void AwayFor(double seconds) {
        PlayerPrefs::SetString("OfflineTime", LocalClock::Format(std::time_t(engine.clock.NowSeconds() - seconds)));
    }
};

}  // namespace wm::test
