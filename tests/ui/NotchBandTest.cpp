// The notch band: made on demand, and every band operation doing nothing until it exists.
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/ui/Image.h"
#include "ui/SettingIphoneXCenter.h"
#include "ui/SettingIphoneXStretch.h"

namespace wm::test {
namespace {

using NotchBandTest = UIWorldTest;

// The band image is shared static state, and while it is empty the colour and both move calls must
// return without touching anything. The panel starts at y = 10 and at full stretch, so a shift or
// a shrink would show up in the last two checks.
TEST_F(NotchBandTest, WithoutABandNothingMoves) {
    Node* panel = canvas->node()->AddChild("panel");
    RectTransform* rect = RectTransform::Of(panel);
    rect->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->SetLocalPosition({0, 10, 0});
    SettingIphoneX::SetColor({1, 0, 0, 1});
    SettingIphoneX::SetValueCenter(panel);
    SettingIphoneX::SetValueStretch(panel);
    EXPECT_FALSE(SettingIphoneX::colorIma);
    EXPECT_EQ(panel->localPosition().y, 10.0f);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0.0f));
}

TEST_F(NotchBandTest, InitPinsABandToTheTopOfTheCanvas) {
    // A child that is already there makes the next check mean something: the anchor has to be put
    // in front of it, not merely be the sole child.
    canvas->node()->AddChild("first");
    SettingIphoneX::IphoneXInit();
    Node* anchor = canvas->node()->GetChild(0);
    ASSERT_EQ(anchor->name(), "iphonexAnchor");
    RectTransform* anchorRect = anchor->GetComponent<RectTransform>();
    ASSERT_NE(anchorRect, nullptr);
    EXPECT_EQ(anchorRect->anchorMin().y, 1.0f);
    EXPECT_EQ(anchorRect->anchorMax().y, 1.0f);
    EXPECT_EQ(anchorRect->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(anchor->localScale(), glm::vec3(1.0f));

    Node* bg = anchor->FindChild("ColorBg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(SettingIphoneX::colorIma.Get(), bg->GetComponent<Image>());
    // The band is twice the cut-out's height because its middle sits on the top edge and the upper
    // half lies outside the canvas.
    EXPECT_EQ(bg->GetComponent<RectTransform>()->sizeDelta(),
              glm::vec2(float(engine.screenWidth), 2.0f * float(SettingIphoneX::cutSize)));
    // Centred on the top edge: the lower half covers the cut-out.
    RectTransform* canvasRect = canvas->node()->GetComponent<RectTransform>();
    // Canvas coordinates start in the middle, so the top edge is at half the height. For a canvas
    // 1000 high, the band's lower edge is at 500 - 50 = 450.
    EXPECT_FLOAT_EQ(bg->GetComponent<RectTransform>()->canvasRect().y,
                    canvasRect->rect().height * 0.5f - float(SettingIphoneX::cutSize));
}

TEST_F(NotchBandTest, WithABandScreensMoveClearOfIt) {
    SettingIphoneX::IphoneXInit();
    Node* centred = canvas->node()->AddChild("centred");
    // Called for its effect, not its result: it gives the node a RectTransform if it has none.
    RectTransform::Of(centred);
    centred->SetLocalPosition({0, 10, 0});
    SettingIphoneX::SetValueCenter(centred);
    EXPECT_EQ(centred->localPosition().y, 10.0f - 50.0f);

    Node* stretched = canvas->node()->AddChild("stretched");
    RectTransform::Of(stretched)->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0});
    SettingIphoneX::SetValueStretch(stretched);
    RectTransform* rect = stretched->GetComponent<RectTransform>();
    // Shrinking by 50 around the centre takes 25 from the top and 25 from the bottom. Moving down
    // by 25 gives the bottom its place back and leaves the whole 50 at the top. On a canvas 1000
    // high the top goes 500, 475, 450 and the bottom -500, -475, -500.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, -25.0f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0.0f, -50.0f));
    // The top edge now sits cutSize below the canvas's.
    EXPECT_FLOAT_EQ(rect->canvasRect().max().y, canvas->node()->GetComponent<RectTransform>()->rect().height * 0.5f - 50.0f);
}

TEST_F(NotchBandTest, AScreenSetsItsColourEachTimeItShowsAndMovesOnce) {
    SettingIphoneX::IphoneXInit();
    Node* panel = canvas->node()->AddChild("panel");
    RectTransform::Of(panel);
    // The panel is off while the component is added, so the test can set the colour before the
    // component first acts on it.
    panel->SetActive(false);
    auto* center = panel->AddComponent<SettingIphoneXCenter>();
    center->color = {0.1f, 0.2f, 0.3f, 1.0f};
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(SettingIphoneX::colorIma->color, center->color);
    EXPECT_EQ(panel->localPosition().y, -50.0f);

    // Another colour is written in between, as a different screen would do. Without it the later
    // check would pass even if showing the panel again did nothing.
    SettingIphoneX::SetColor({1, 1, 1, 1});
    panel->SetActive(false);
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(SettingIphoneX::colorIma->color, center->color);
    // A second move would put the panel at -100.
    EXPECT_EQ(panel->localPosition().y, -50.0f) << "moved only when first active";
}

TEST_F(NotchBandTest, AStretchedScreenGivesItsTopUpWhenFirstActive) {
    SettingIphoneX::IphoneXInit();
    Node* panel = canvas->node()->AddChild("panel");
    RectTransform::Of(panel)->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* stretch = panel->AddComponent<SettingIphoneXStretch>();
    // The component is added to an active panel and its colour is on the band before a frame has
    // run, while the resize is checked after one. The colour belongs to becoming active, the move
    // to the first frame.
    EXPECT_EQ(SettingIphoneX::colorIma->color, stretch->color) << "opaque white by default";
    Frames(1);
    EXPECT_EQ(panel->GetComponent<RectTransform>()->sizeDelta(), glm::vec2(0.0f, -50.0f));
}

TEST_F(NotchBandTest, InitWithoutACanvasIsLogged) {
    // Created before the second engine, so the count of one covers all that is logged from here
    // on, including the setup of the bare scene.
    LogCapture log;
    Engine other;
    other.SetActiveScene(std::make_unique<Scene>("Bare"));
    UIRoot* bare = other.activeScene()->CreateNode("UIRoot")->AddComponent<UIRoot>();
    // The case depends on the bare root being the current one. If the fixture's root were still in
    // place, IphoneXInit would find a canvas and build a band.
    ASSERT_EQ(UIRoot::Instance, bare);
    // The handle is static and may still point at a band from earlier, so it is cleared to let the
    // check below speak for this call alone.
    SettingIphoneX::colorIma.Reset();
    SettingIphoneX::IphoneXInit();
    EXPECT_FALSE(SettingIphoneX::colorIma);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace wm::test
