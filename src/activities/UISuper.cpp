// UISuper: the offer, the two videos and paying it out with its street event.
#include "activities/UISuper.h"

#include <algorithm>
#include <cstdlib>

#include "activities/DayNightMgr.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneyMath.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/UIMain.h"
#include "ui/UIMoney.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Presents a gold offer, counts the rewarded videos in watch and pays out on closing. Init resets
// the state and takes money and type from the superstar rows chosen by UIMain's static ids, so
// those must be set before opening. GetClick moves watch from 0 to 1 and then 2, doubling money at
// the second step. Close and GuideClose both end in Pay, but only Close depends on watch and
// counts towards the gold task.
void Show(const Ref<Node>& n, bool on) {
    if (Node* node = n.Get()) node->SetActive(on);
}

// A row index the table has: the HUD's draw may run past it.
int Row(int row, int count) { return std::clamp(row, 0, std::max(count - 1, 0)); }

}  // namespace

void UISuper::OnCloned(const CloneMap& map) {
    map.Remap(superDes);
    map.Remap(superBtn0);
    map.Remap(superBtn1);
    map.Remap(super);
    map.Remap(watched);
    map.Remap(doubleObj);
}

void UISuper::Open() { Init(); }

void UISuper::Init() {
    // Clearing all three keeps an earlier offer's gold and videos out of this one; with an empty
    // table they stay 0.
    watch = 0;
    money = 0;
    type = 0;
    const ProtobufMsg* t = ProtobufMsg::Instance;
    UIRoot* root = UIRoot::Instance;
    if (t && t->superstar.items_size() > 0) {
        const int count = t->superstar.items_size();
        // Picture text and reward come from two separate rows: superDesId picks the description,
        // superId the gold and the event.
        const auto& picture = t->superstar.items(Row(UIMain::superDesId, count));
        if (superDes) superDes->SetText(ScreenText::Get(picture.desc()));
        const auto& offer = t->superstar.items(Row(UIMain::superId, count));
        const float income = root && root->uiMain ? float(root->uiMain->getSecondNum) : 0.0f;
        // The addition text is read as seconds of income: "60" at 12 gold a second gives 720. Text
        // that is not a number gives 0, as does a missing HUD.
        money = std::int64_t(std::strtof(offer.addition().c_str(), nullptr) * income);
        type = offer.event();
    }
    if (super) super->sprite = "UI/superstar/" + std::to_string(UIMain::superDesId);
    if (superBtn0) superBtn0->SetText(EasyCode::GetLongString(money));
    if (superBtn1) superBtn1->SetText(ScreenText::Get(kTextFree));
    Show(watched, false);
    Show(doubleObj, true);
}

void UISuper::GetClick(int multiple) {
    if (multiple == 0) {
        // Before the first video the plain button does nothing and the offer stays open.
        if (watch != 0) Close();
        return;
    }
    HostCall* host = HostCall::Instance;
    if (watch >= 2 || !host) return;
    Ref<UISuper> self(this);
    // Remembers which video was asked for. If two requests start at 0, the first answer sets watch
    // to 1 and the second no longer matches.
    const int before = watch;
    host->RewardVedio(
        [self, before] {
            UISuper* s = self.Get();
            // A video that ends after the offer was closed, or a second answer, adds nothing.
            if (!s || !s->IsShown() || s->watch != before) return;
            if (before == 0) {
                Show(s->doubleObj, false);
                Show(s->watched, true);
                s->watch = 1;
                if (s->superBtn1) s->superBtn1->SetText("X2");
            } else {
                s->watch = 2;
                // Doubling happens here, 720 to 1440, so Pay receives the final amount. The
                // saturating sum stops at the limit instead of overflowing.
                s->money = MoneyMath::AddSaturating(s->money, s->money);
                if (s->superBtn0) s->superBtn0->SetText(EasyCode::GetLongString(s->money));
                Show(s->doubleObj, false);
            }
        },
        nullptr);
}

void UISuper::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the screen
    UIRoot* root = UIRoot::Instance;
    // Closing comes before paying: the manager calls Close again from here, and that inner call
    // returns at the IsShown test, so the gold is paid once.
    if (root) root->Close(this, true, true);
    if (watch == 0) return;  // closed before a video: the offer is gone
    if (PlanMgr* plan = PlanMgr::Instance) plan->WatchedCallBack(type);
    Pay(money, watch > 1, true);
}

// Works without looking at watch: an offer of 720 pays 1440, and the notice gets false for its
// doubled flag.
void UISuper::GuideClose() {
    UIRoot* root = UIRoot::Instance;
    if (root) root->Close(this, true, false);
    if (PlanMgr* plan = PlanMgr::Instance) plan->WatchedCallBack(type);
    Pay(MoneyMath::AddSaturating(money, money), false, false);
}

// Expects the final amount; doubled only goes to the notice and multiplies nothing. The gold is
// saved in either case, while countForTask decides on the money effect and the task progress.
void UISuper::Pay(std::int64_t gold, bool doubled, bool countForTask) {
    UIRoot* root = UIRoot::Instance;
    // The notice shows what is paid: the tutorial's doubled amount too.
    if (root && root->uiMoney) root->uiMoney->Tip(EasyCode::GetLongString(gold), doubled);
    if (countForTask && root && root->uiMain) root->uiMain->MoneyEffect();
    if (GameData* data = GameData::Instance) data->SaveMoney(Gold, gold, MoneySource::SuperstarShow);
    if (countForTask)
        if (DayNightMgr* day = DayNightMgr::Instance) day->Get(DayNightMgr::GoldTask, gold);
}

}  // namespace wm
