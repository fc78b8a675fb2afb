// Test fixture for the HUD and the tutorial: the real main scene (street fixture) with helpers
// that tap HUD nodes and the tutorial's highlight through the engine input, as a player would.
#pragma once

#include <string>

#include "platform/AppEdition.h"
#include "engine/ui/RectTransform.h"
#include "locale/LanguageMgr.h"
#include "street/StreetFixture.h"
#include "ui/UIGuideView.h"
#include "ui/UIMain.h"

namespace wm::test {

class HudFixture : public StreetFixture {
protected:
    ~HudFixture() override { AppEdition::SetIdentifier(AppEdition::kFirstEdition); }

    // Starts the game with the player at 0-based `level` (9 opens every feature lock) and closes
    // what the start offered (the day's login reward), as a player would.
    void StartAtLevel(int level, bool skipGuide = true) {
        PlayerPrefs::SetInt("levelKey", level);
        StartStreet(skipGuide);
        CloseOpenScreens();
    }
    void CloseOpenScreens() {
        // Stops at a tutorial step: the last close may have just shown one.
        while (!root()->openList.empty() && root()->openList.front().Get() != &guide())
            root()->Close(root()->openList.front().Get());
    }

    UIMain& hud() const { return *root()->uiMain; }
    UIGuideView& guide() const { return *root()->uiGuideView; }
    static std::string Localized(int id) { return LanguageMgr::Instance->GetById(id); }

    static glm::vec2 Centre(Node* n) {
        const auto c = RectTransform::Of(n)->GetWorldCorners();
        return glm::vec2((c[0] + c[2]) * 0.5f);
    }
    // Press and release over the node's rect; the screens react in the frame after.
    void TapNode(Node* n) {
        ASSERT_TRUE(n && n->activeInHierarchy()) << (n ? n->Path() : std::string("(none)"));
        Input::Get().Tap(Centre(n));
        Frames(3);
    }
    void TapPath(const std::string& path) { TapNode(engine.activeScene()->Find(path)); }
    // The step's highlight, or anywhere on a step without a target.
    void TapGuide() {
        ASSERT_GE(guide().guideCur, 0) << "no tutorial step is showing";
        TapNode(guide().clearPos->activeSelf() ? guide().clearPos.Get() : guide().bg.Get());
    }
    bool IsOpen(const UIBase* screen) const {
        for (const auto& s : root()->openList)
            if (s.Get() == screen) return true;
        return false;
    }
};

}  // namespace wm::test
