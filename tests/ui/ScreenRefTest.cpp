// ScreenRef: the screen manager's reference to a screen it knows only as a UIBase: read back as
// the screen's own type (also where the UIBase part does not start the object), dropped once the
// screen is destroyed, remapped into the copy when the manager's tree is instantiated.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "ui/ScreenRef.h"
#include "ui/UIBase.h"
#include "ui/UIRoot.h"

namespace wm {

// Stand-ins for side screens, which ui/ only declares: one plain, one whose UIBase part sits after
// other data, so a wrong cast would read the wrong address. UIRoot's field types name them.
class UIRole : public UIBase {
    WM_COMPONENT(UIRole)
public:
    int tag = 1;
};

struct Padding {
    virtual ~Padding() = default;
    long pad[3] = {7, 8, 9};
};

class UISetting : public Padding, public UIBase {
    WM_COMPONENT(UISetting)
public:
    int tag = 2;
};

namespace test {
namespace {

struct ScreenRefTest : ::testing::Test {
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
};

TEST_F(ScreenRefTest, ReadsBackTheScreenOfItsOwnTypeUntilTheScreenIsDestroyed) {
    Node* roleNode = scene.CreateNode("uiRole");
    Node* settingNode = scene.CreateNode("uiSetting");
    auto* role = roleNode->AddComponent<UIRole>();
    auto* setting = settingNode->AddComponent<UISetting>();
    ScreenRef<UIRole> roleRef(role);
    ScreenRef<UISetting> settingRef(setting);
    ScreenRef<UISetting> none;

    EXPECT_EQ(roleRef.Get(), role);
    EXPECT_EQ(settingRef.Get(), setting);
    EXPECT_EQ(settingRef->tag, 2);
    EXPECT_EQ(settingRef.Base(), static_cast<UIBase*>(setting));
    EXPECT_NE(static_cast<void*>(settingRef.Base()), static_cast<void*>(setting)) << "the case the cast must adjust";
    EXPECT_TRUE(roleRef == role);
    EXPECT_TRUE(static_cast<bool>(settingRef));
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_EQ(none.Get(), nullptr);
    Ref<UISetting> plain = settingRef;
    EXPECT_EQ(plain.Get(), setting);

    engine.Destroy(settingNode);
    engine.StepFixed();
    EXPECT_FALSE(static_cast<bool>(settingRef));
    EXPECT_EQ(settingRef.Get(), nullptr);
    EXPECT_EQ(settingRef.Base(), nullptr);
    EXPECT_EQ(roleRef.Get(), role) << "another screen's reference is untouched";
}

TEST_F(ScreenRefTest, AnInstantiatedScreenManagerOpensTheCopiesOfItsScreens) {
    Node templ("UIRoot");
    auto* root = templ.AddComponent<UIRoot>();
    Node* settingNode = templ.AddChild("uiSetting");
    settingNode->SetActive(false);
    root->uiSetting = settingNode->AddComponent<UISetting>();
    Node* outside = scene.CreateNode("uiRole");
    outside->SetActive(false);
    root->uiRole = outside->AddComponent<UIRole>();

    Node* copy = scene.Instantiate(templ);
    auto* copyRoot = copy->GetComponent<UIRoot>();
    ASSERT_NE(copyRoot, nullptr);
    UISetting* copySetting = copy->FindChild("uiSetting")->GetComponent<UISetting>();
    EXPECT_EQ(copyRoot->uiSetting.Get(), copySetting) << "a screen in the copied tree is the copy's";
    EXPECT_EQ(copyRoot->uiRole.Get(), outside->GetComponent<UIRole>()) << "one outside it stays";

    copyRoot->Open(copyRoot->uiSetting);
    EXPECT_TRUE(copySetting->node()->activeSelf());
    EXPECT_FALSE(settingNode->activeSelf()) << "the template's screen stays shut";
    ASSERT_EQ(copyRoot->openList.size(), 1u);
    EXPECT_TRUE(copyRoot->openList.front() == static_cast<UIBase*>(copySetting));
    copyRoot->Close(copyRoot->uiSetting, false, false);
    EXPECT_FALSE(copySetting->node()->activeSelf());
    EXPECT_TRUE(copyRoot->openList.empty());
}

}  // namespace
}  // namespace test
}  // namespace wm
