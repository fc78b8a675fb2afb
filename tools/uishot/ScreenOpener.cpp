// ScreenOpener: the screens' entries, with a sample amount for the pop-ups that show one.
#include "ScreenOpener.h"

#include "CoreLoopOpener.h"
#include "activities/UILoading.h"
#include "activities/UIMoney3.h"
#include "activities/UIReward.h"
#include "activities/UIRoleMgr.h"
#include "activities/UIRoleSingle.h"
#include "activities/UISuper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "locale/LanguageMgr.h"
#include "ui/UIBase.h"
#include "ui/UIMain.h"
#include "ui/UIMoney.h"
#include "ui/UIMoney2.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

// Waits until the game time is reached and UIRoot exists, then tries once to open the requested
// screen. Update sets done_ before calling Open, so a failed attempt is logged once and not
// repeated every frame. Open splits the request at '+' into a screen name and an optional extra,
// and picks the entry for that name. Showing doesn't use Open's result: it looks at the node's
// state when asked, so a screen that has closed again counts as not showing.
void ScreenOpener::Update(float) {
    if (done_ || Engine::Get().time.time < at || !UIRoot::Instance) return;
    done_ = true;
    if (!Open()) Log::Error("uishot: no screen '{}' under UIRoot", screen);
}

bool ScreenOpener::Showing() const {
    if (!UIRoot::Instance) return false;
    // The superstar's show is seen on the street, under the gold notice of the offer taken.
    const std::string shown = screen == "uiSuper+show" ? "uiMoney" : screen.substr(0, screen.find('+'));
    const Node* n = UIRoot::Instance->node()->FindChild(shown);
    return n && n->activeInHierarchy();
}

// Needs UIRoot::Instance, which Update checks first. The order of the tests matters: core-loop
// screens come first, and a pop-up whose field is unset falls through to the last branch, which
// searches by node name. Only that branch can report failure.
bool ScreenOpener::Open() {
    UIRoot& root = *UIRoot::Instance;
    const std::size_t plus = screen.find('+');
    const std::string name = screen.substr(0, plus);
    const std::string tip = LanguageMgr::Instance ? LanguageMgr::Instance->GetById(249) : std::string("Tip");
    if (OpenCoreLoopScreen(root, name)) {
        // opened through its Init with a plot of the save
    } else if (name == "uiTip" && root.uiTip) root.uiTip->Tip(tip);
    else if (name == "uiMoney" && root.uiMoney) root.uiMoney->Tip("12.5K", true, {});
    else if (name == "uiMoney2" && root.uiMoney2) root.uiMoney2->Tip("50", {});
    else if (name == "uiMoney3" && root.uiMoney3) root.uiMoney3->Tip("1.2K");
    else if (name == "uiLoading" && root.uiLoading) root.uiLoading->OpenLoading();
    else if (name == "uiNotEnough" && root.uiNotEnough) {
        root.uiNotEnough->Tip(0);
        root.Open(root.uiNotEnough);
    } else if (name == "uiReward" && root.uiReward) {
        root.uiReward->Init(2, nullptr, nullptr);
        root.Open(root.uiReward);
    } else if (name == "uiRoleSingle" && root.uiRoleSingle) {
        root.uiRoleSingle->Init(1);
    } else if (screen == "uiSuper+show" && root.uiSuper) {
        // Set before the screen opens, as watch is before it closes. This branch compares the
        // whole request, so a plain "uiSuper" goes to the general branch and simply stays open.
        UIMain::superId = 2;  // a row whose event is the show
        root.Open(root.uiSuper.Get());
        root.uiSuper->watch = 1;
        root.uiSuper->Close();
        return true;
    } else if (name == "uiRoleMgr" && root.uiRoleMgr && screen == "uiRoleMgr+tiers") {
        root.Open(root.uiRoleMgr);
        root.uiRoleMgr->Role();
        // Returns early so that "+tiers" isn't taken as a request to unfold a drop-down below.
        return true;
    } else {
        Node* n = root.node()->FindChild(name);
        UIBase* s = n ? n->GetComponent<UIBase>() : nullptr;
        // Fails both when no node has the name and when the node carries no UIBase.
        if (!s) return false;
        root.Open(s);
    }
    // Any suffix not handled above ends up here: "uiSetting+list" has its '+' at 9, leaving
    // "uiSetting" as the name. A screen without a drop-down still counts as opened.
    if (plus != std::string::npos)
        if (Node* n = root.node()->FindChild(name))
            if (auto* list = n->GetComponentInChildren<Dropdown>()) list->Show();
    return true;
}

}  // namespace wm
