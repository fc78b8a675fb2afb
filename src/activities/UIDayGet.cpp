// UIDayGet: filling the night-end summary, its video double and its close.
#include "activities/UIDayGet.h"

#include <string>

#include "activities/DayNightMgr.h"
#include "core/EasyCode.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "ui/ScreenText.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Shows the result of the day that ended and settles it when closed. Open reads the task's figures
// from DayNightMgr and resets watch to 1; a finished video raises it to 2; Receive hands that
// multiplier to GetEnd, which makes the settlement. Open shows either the claim buttons or the
// close button, depending on whether the task is complete.
void Show(const Ref<Node>& n, bool on) {
    if (n) n->SetActive(on);
}

}  // namespace

void UIDayGet::OnCloned(const CloneMap& map) {
    map.Remap(day);
    map.Remap(des);
    map.Remap(reward);
    map.Remap(rewardDouble);
    map.Remap(progressText);
    map.Remap(isComplete);
    map.Remap(progress);
    map.Remap(receive);
    map.Remap(receive2);
    map.Remap(red);
    map.Remap(closeObj);
}

void UIDayGet::Open() {
    DayNightMgr* mgr = DayNightMgr::Instance;
    watch = 1;
    if (!mgr) return;
    const GameData* data = GameData::Instance;
    // The text is cut at its gaps: the day number goes after the first piece, the gold after the
    // second. The split must yield at least one piece, since pieces[0] is read directly.
    const auto pieces = EasyCode::GetString(ScreenText::Get(kTextDayNIsOver), '_');
    std::string line = pieces[0] + std::to_string(data ? data->saleDay : 0);
    if (pieces.size() > 1) line += pieces[1];
    line += EasyCode::GetLongString(mgr->CounterOf(DayNightMgr::GoldTask));
    if (pieces.size() > 2) line += pieces[2];
    if (day) day->SetText(line);
    if (des) des->SetText(ScreenText::Get(kTextTask) + mgr->GetTaskDescripts());
    const std::int64_t amount = mgr->SummaryReward();
    if (reward)
        reward->SetText(ScreenText::Get(kTextReward_155) + ScreenText::Short(amount) + ScreenText::Get(kTextGold_153));
    if (rewardDouble) rewardDouble->SetText(ScreenText::Short(2 * amount));
    if (progress) progress->SetFillAmount(mgr->GetProgress());
    if (progressText) progressText->SetText(mgr->GetProgressText());
    const bool complete = mgr->GetComplete();
    if (isComplete) isComplete->SetText(ScreenText::Get(complete ? kTextComplete : kTextInProgress));
    Show(receive, complete);
    Show(receive2, complete);
    Show(red, complete);
    Show(closeObj, !complete);
}

void UIDayGet::Watch() {
    HostCall* host = HostCall::Instance;
    if (!host) return;
    Ref<UIDayGet> self(this);
    host->RewardVedio([self] {
        UIDayGet* s = self.Get();
        // The video ends later, so the screen may be gone or closed by then; the multiplier then
        // stays as it was.
        if (!s || !s->IsShown()) return;
        s->watch = 2;
        Show(s->receive2, false);
    });
}

void UIDayGet::Receive() {
    if (!IsShown()) return;
    // Closed before settling, so a second tap ends at the IsShown test.
    if (UIRoot* root = UIRoot::Instance) root->Close(this, true, false);
    if (DayNightMgr* mgr = DayNightMgr::Instance) mgr->GetEnd(watch);
}

}  // namespace wm
