// The kit's layouts in the real main scene: on the HUD with every button shown (an edition that
// shows both store buttons and the time package, every feature open) and on the pop-ups, every
// control is at least a touch target across, lies on the 720 x 1280 canvas, and no two controls
// or labels overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "activities/UIRequestNice.h"
#include "activities/UISaleTip.h"
#include "activities/UISaveNotice.h"
#include "activities/UISetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/ui/UiTheme.h"
#include "ui/HudFixture.h"
#include "ui/UINotEnough.h"

namespace wm::test {
namespace {

struct Placed {
    std::string path;
    wm::Rect rect;
};

bool Overlap(const wm::Rect& a, const wm::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudLayoutTest : public HudFixture {
protected:
    // Every live component T under `root`, with its rect in canvas units.
    template <class T> std::vector<Placed> Live(Node* root) {
        std::vector<T*> found;
        root->GetComponentsInChildren<T>(found);
        std::vector<Placed> out;
        for (T* c : found)
            if (c->IsActiveAndEnabled() && (!std::is_same_v<T, Text> || !dynamic_cast<Text*>(c)->text().empty()))
                out.push_back({c->node()->Path(), RectTransform::Of(c->node())->canvasRect()});
        return out;
    }
    static void ExpectTouchSizedOnCanvas(const std::vector<Placed>& controls) {
        const glm::vec2 half = UiTheme::kCanvas * 0.5f;
        for (const Placed& c : controls) {
            EXPECT_GE(c.rect.width, UiTheme::kMinTouch - 0.5f) << c.path;
            EXPECT_GE(c.rect.height, UiTheme::kMinTouch - 0.5f) << c.path;
            EXPECT_GE(c.rect.x, -half.x) << c.path;
            EXPECT_GE(c.rect.y, -half.y) << c.path;
            EXPECT_LE(c.rect.x + c.rect.width, half.x) << c.path;
            EXPECT_LE(c.rect.y + c.rect.height, half.y) << c.path;
        }
    }
    static void ExpectApart(const std::vector<Placed>& items) {
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(Overlap(items[i].rect, items[j].rect)) << items[i].path << " and " << items[j].path;
    }
    void ShowEverything() {
        AppEdition::SetIdentifier("com.example.other");  // both store buttons and the time package
        for (const char* key : {"pickCoin", "garbageGuide", "saleGuide", "morePeopleGuide", "superGuide", "firstTask",
                                "thiefGuide", "luckyGuide", "TimePackageFirst"})
            PlayerPrefs::SetInt(key, 1);
        StartAtLevel(9);
        hud().TaskGet(true);
        Frames(2);
    }
};

TEST_F(HudLayoutTest, EveryHudButtonIsATouchTargetOnTheCanvasAndApartFromTheOthers) {
    ShowEverything();
    const std::vector<Placed> buttons = Live<Button>(hud().node());
    // Settings, city, small store, day task, lucky, sale, more people, car, time package, big
    // store, achievements, role, speed and move: none of them hidden by this start.
    ASSERT_GE(buttons.size(), 14u);
    ExpectTouchSizedOnCanvas(buttons);
    ExpectApart(buttons);
}

TEST_F(HudLayoutTest, NoTwoHudLabelsOverlap) {
    ShowEverything();
    std::vector<Placed> labels;
    for (const Placed& p : Live<Text>(hud().node()))
        if (p.path.size() < 6 || p.path.compare(p.path.size() - 6, 6, "Shadow") != 0) labels.push_back(p);
    ASSERT_GE(labels.size(), 10u);
    ExpectApart(labels);
}

TEST_F(HudLayoutTest, EveryPopupControlIsATouchTargetOnTheCanvas) {
    ShowEverything();
    struct Case {
        const char* name;
        UIBase* screen;
    };
    // The reward pop-ups and the loading cover have no controls: they close themselves.
    const Case cases[] = {{"settings", root()->uiSetting.Get()},
                          {"not enough", root()->uiNotEnough.Get()},
                          {"sale tip", root()->uiSaleTip.Get()},
                          {"rating", root()->uiRequestNice.Get()},
                          {"save notice", root()->uiSaveNotice.Get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.screen, nullptr);
        root()->Open(c.screen);
        Seconds(0.6);  // past the open pop
        std::vector<Placed> controls = Live<Button>(c.screen->node());
        for (const Placed& p : Live<Dropdown>(c.screen->node())) controls.push_back(p);
        // A switch is a Slider and a Button on one node: count it once.
        for (const Placed& p : Live<Slider>(c.screen->node()))
            if (std::none_of(controls.begin(), controls.end(), [&](const Placed& q) { return q.path == p.path; }))
                controls.push_back(p);
        EXPECT_FALSE(controls.empty());
        ExpectTouchSizedOnCanvas(controls);
        ExpectApart(controls);
        root()->Close(c.screen);
    }
}

TEST_F(HudLayoutTest, TheOpenLanguageListShowsElevenTouchSizedRowsOnTheCanvas) {
    ShowEverything();
    UISetting* settings = root()->uiSetting.Get();
    root()->Open(settings);
    Seconds(0.6);
    settings->language->Show();
    Frames(1);
    Node* list = settings->language->listNode();
    ASSERT_NE(list, nullptr);
    std::vector<Placed> rows;
    for (const Placed& p : Live<Button>(list)) rows.push_back(p);
    EXPECT_EQ(rows.size(), UISetting::kLanguageNames.size());
    ExpectTouchSizedOnCanvas(rows);
    ExpectApart(rows);
}

}  // namespace
}  // namespace wm::test
