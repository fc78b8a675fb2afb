// UILevelUp: the level-up reward: sums, the role it brings, and taking or doubling it.
#include "ui/UILevelUp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/FlowAnimation.h"
#include "ui/ScreenText.h"
#include "ui/UIGetBuilding.h"
#include "ui/UIMoney2.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Gathers the levels gained into one reward screen, then pays its diamonds once, plain or doubled.
// UpdateOpenLevelUp empties the queue of gained levels into Init, which sums the awards and lets
// ShowRole present the coming guest role. Close and WatchClose are the two ways to take the
// reward, and both go through Pay. Since Pay closes the screen first, the IsShown tests keep the
// second way from paying again.
void Show(const Ref<Node>& n, bool on) {
    if (n) n->SetActive(on);
}

// OpenGuestProperty of LEVEL row `row`, the nearest row when outside the table.
int RoleAt(const ProtobufMsg& t, int row) {
    // An empty table must leave early: clamp would get an upper bound of -1 below its lower bound
    // of 0, which is undefined.
    if (t.level.items_size() == 0) return 0;
    return t.level.items(std::clamp(row, 0, t.level.items_size() - 1)).openguestproperty();
}

}  // namespace

void UILevelUp::UpdateOpenLevelUp() {
    GameData* data = GameData::Instance;
    if (!data || data->listLevelUp.empty()) return;
    // Several queued levels become one range: a queue of 5, 6, 7 gives a start of 4 and an end of
    // 7. The queue is cleared before Init, so the same levels are not shown again.
    const int first = data->listLevelUp.front() - 1;
    const int last = data->listLevelUp.back();
    data->listLevelUp.clear();
    Init(first, last, nullptr);
}

void UILevelUp::Init(int _startLevel, int _endLevel, std::function<void()> _endAction) {
    OpenByRoot();
    // Reaching level 1 offers only its own button, without the doubling; higher levels offer the
    // plain and the doubled one.
    Show(btnDouble, _endLevel > 1);
    Show(btnGet, _endLevel > 1);
    Show(btnGetLevel2, _endLevel == 1);
    startLevel = _startLevel;
    endLevel = _endLevel;
    endAction = std::move(_endAction);
    if (textLevel1) textLevel1->SetText("lv." + std::to_string(startLevel + 1));
    if (textLevel2) textLevel2->SetText("lv." + std::to_string(endLevel + 1));
    if (uiFlow)
        if (FlowAnimation* flow = uiFlow->GetComponent<FlowAnimation>()) flow->SetAnimation(0, "pd", false);

    const ProtobufMsg* t = ProtobufMsg::Instance;
    getDiamondNum = 0;
    if (t)
        for (int i = std::max(startLevel, 0); i < endLevel && i < t->level.items_size(); ++i)
            getDiamondNum += t->level.items(i).award();
    if (getDiamond) getDiamond->SetText(ScreenText::Get(kTextDiamonds) + " : " + std::to_string(getDiamondNum));
    if (getDiamondDouble) getDiamondDouble->SetText(std::to_string(2 * getDiamondNum));
    ShowRole();
}

// Compares the role of the row before endLevel with that of endLevel itself. A difference means
// this level brings a new role, which is shown with its power; otherwise a question mark stands
// for the role still to come.
void UILevelUp::ShowRole() {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!t || !data) return;
    const int a = RoleAt(*t, endLevel - 1);
    const int next = RoleAt(*t, endLevel);
    const std::string power = ScreenText::Get(kTextSpendingPower) + "+";
    if (a == next) {
        Show(newObj, false);
        Show(nextText, true);
        if (nextPeople) nextPeople->sprite = "UI/Icon/question";
        // When the current role is also that of the table's last row, no later role is left to
        // announce, so the power line is hidden. Otherwise it previews role a + 1.
        const bool lastRole = a == RoleAt(*t, t->level.items_size() - 1);
        if (textPower) {
            if (Node* holder = textPower->node()->parent()) holder->SetActive(!lastRole);
            if (!lastRole) textPower->SetText(power + ScreenText::Short(data->GetRoleBasePower(a + 1)));
        }
    } else {
        Show(newObj, true);
        Show(nextText, false);
        if (textPower) {
            if (Node* holder = textPower->node()->parent()) holder->SetActive(true);
            textPower->SetText(power + ScreenText::Short(data->GetRoleBasePower(next)));
        }
        if (nextPeople) nextPeople->sprite = "UI/Role/" + std::to_string(next);
    }
    if (nextPeople) nextPeople->SetNativeSize();
}

// Closing comes first, so a nested call to Close finds the screen hidden and returns without
// paying.
void UILevelUp::Pay(int diamonds) {
    UIRoot* root = UIRoot::Instance;
    if (root) root->Close(this, false, false);
    if (GameData* data = GameData::Instance) data->SaveMoney(MoneyType::Diamond, diamonds, MoneySource::LevelUpAward);
    if (root && root->uiMoney2) root->uiMoney2->Tip(std::to_string(diamonds));
}

void UILevelUp::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the screen
    Pay(getDiamondNum);
    if (HostCall* host = HostCall::Instance) host->InterstitialVedio();
}

void UILevelUp::WatchClose() {
    HostCall* host = HostCall::Instance;
    if (!host) return;
    Ref<UILevelUp> self(this);
    // Fixed when the video starts, so a later change of getDiamondNum does not alter what was
    // promised.
    const int diamonds = 2 * getDiamondNum;
    host->RewardVedio(
        [self, diamonds] {
            // A screen already taken by the other button pays no second time.
            if (UILevelUp* s = self.Get(); s && s->IsShown()) s->Pay(diamonds);
        },
        nullptr);
}

void UILevelUp::GetBuildingUI() {
    UIRoot* root = UIRoot::Instance;
    if (!root || !root->uiGetBuilding) return;
    // Passes endAction on, so it runs when the building notice is dismissed.
    root->uiGetBuilding->Init(building, endAction);
    root->Open(root->uiGetBuilding);
}

}  // namespace wm
