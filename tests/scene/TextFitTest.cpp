// Every text of the HUD and of every screen fits its box in each of the eleven languages. Each
// label is laid out with the game's own fonts the way the renderer lays it out (a kit label
// shrinks to fit, down to its floor), and must then lie within its rect without losing a line,
// at a size no smaller than the floor: half its own size and never under 12 units.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontChain.h"
#include "engine/render/TextLayouter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "locale/LanguageMgr.h"
#include "ui/HudFixture.h"
#include "ui/UIBase.h"

namespace wm::test {
namespace {

constexpr int kFloor = 12;  // canvas units: the smallest text anyone should have to read

class TextFitTest : public HudFixture, public ::testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fonts_ = FontChain::Open(FontChain::DefaultFamilies(), error).release();
        ASSERT_NE(fonts_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(fonts_, nullptr);
        ASSERT_TRUE(LanguageMgr::SetOverride(GetParam()));
    }
    void TearDown() override { LanguageMgr::ClearOverride(); }

    // What does not fit, one line each: path, text, the size it takes and the box it has.
    void Measure(Node* under, std::vector<std::string>& misfits) const {
        std::vector<Text*> texts;
        under->GetComponentsInChildren<Text>(texts);
        for (const Text* t : texts) {
            if (!t->IsActiveAndEnabled() || t->text().empty()) continue;
            const wm::Rect rect = t->rectTransform()->rect();
            // A number that floats free over the street has no box to keep to.
            if (rect.width <= 0.0f ||
                (!t->resizeTextForBestFit && t->horizontalOverflow == Text::HorizontalWrapMode::Overflow))
                continue;
            TextLayoutSettings s;
            s.pixelSize = t->fontSize;
            s.box = {rect.width, rect.height};
            s.alignment = t->alignment;
            s.wrap = t->horizontalOverflow == Text::HorizontalWrapMode::Wrap;
            s.truncate = false;  // a line cut off at the bottom counts as not fitting
            s.richText = t->supportRichText();
            s.lineSpacing = t->lineSpacing;
            s.bestFit = t->resizeTextForBestFit;
            s.minPixelSize = t->MinSize();
            const TextLayout layout = TextLayouter(*fonts_).Layout(t->text(), s);
            const float lineHeight = layout.lineCount > 0 ? layout.size.y / float(layout.lineCount) : 0.0f;
            const bool fits = layout.size.x <= rect.width + 1.0f && layout.size.y <= rect.height + 1.0f;
            const int floor = std::max(kFloor, t->fontSize / 2);
            const bool readable = layout.pixelSize >= std::min(floor, t->fontSize);
            if (fits && readable) continue;
            std::ostringstream line;
            line << t->node()->Path() << " \"" << t->text() << "\": " << layout.size.x << " x " << layout.size.y << " ("
                 << layout.lineCount << " lines of " << lineHeight << ") at " << layout.pixelSize << " in "
                 << rect.width << " x " << rect.height << (readable ? "" : ", under its floor");
            misfits.push_back(line.str());
        }
    }

    static FontChain* fonts_;
};

FontChain* TextFitTest::fonts_ = nullptr;

// Screens that show only what a caller gives them (a plot, a role, an offer) are opened by the
// tests of their callers; the tutorial view is measured with its steps.
bool NeedsASubject(const std::string& name) {
    static const char* const kSkip[] = {"uiShop2", "uiSell", "uiUnlock", "uiGuideView", "uiScenes", "uiGetBuilding"};
    return std::find(std::begin(kSkip), std::end(kSkip), name) != std::end(kSkip);
}

TEST_P(TextFitTest, EveryTextOfTheHudAndTheScreensFitsItsBox) {
    StartAtLevel(9);  // every feature open, so every HUD button and caption shows
    Frames(10);
    std::vector<std::string> misfits;
    Measure(hud().node(), misfits);
    std::vector<Node*> screens;
    for (const auto& child : root()->node()->children()) screens.push_back(child.get());
    int measured = 0;
    for (Node* n : screens) {
        UIBase* screen = n->GetComponent<UIBase>();
        if (!screen || screen == static_cast<UIBase*>(&hud()) || NeedsASubject(n->name())) continue;
        root()->Open(screen);
        Frames(30);  // past the pop-in
        if (n->activeInHierarchy()) {
            ++measured;
            Measure(n, misfits);
            if (auto* list = n->GetComponentInChildren<Dropdown>()) {
                list->Show();
                Frames(1);
                if (list->listNode()) Measure(list->listNode(), misfits);
                list->Hide();
            }
        }
        while (n->activeSelf() && !root()->openList.empty()) root()->Close(root()->openList.back().Get());
        Frames(2);
    }
    EXPECT_GE(measured, 20) << "the screens were opened";
    std::ostringstream all;
    for (const std::string& m : misfits) all << "\n  " << m;
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit in " << GetParam() << ":" << all.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values("cn", "cnt", "en", "korean", "japan", "vietnam", "thailand", "spanish",
                                           "portuguese", "german", "russian"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wm::test
