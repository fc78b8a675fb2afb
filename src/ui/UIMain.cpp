// UIMain: the HUD's refreshes: currencies, level and experience, income per second, the earning
// multiplier, boost bars and captions, the day-task tip, markers, city icon and flying coins.
#include "ui/UIMain.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "locale/LanguageMgr.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "street/PlanMgr.h"
#include "ui/SideScreenHooks.h"
#include "ui/TweenClass.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

constexpr int kEarningText = 243;     // "Earnings" before the multiplier
constexpr int kSaleCaption = 159;     // the sale button while no sale runs
constexpr int kMorePeopleCaption = 160;
constexpr std::int64_t kCountUpBelow = 1000;  // larger amounts jump to their short form
constexpr float kCountUpSeconds = 1.5f;
constexpr int kFlyingCoins = 10;

// Gives an empty string when there is no language manager, so the captions built from it come out
// blank and callers need no check of their own.
std::string Localized(int id) {
    if (LanguageMgr* lang = LanguageMgr::Instance) return lang->GetById(id);
    return {};
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}

// The clamp lets callers pass a raw share: 1.2 fills the bar completely and -0.1 empties it.
void SetFill(const Ref<Image>& image, float value) {
    if (Image* i = image.Get()) i->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

// Toggles only on a change, so a marker's own animation is not restarted every refresh.
void FollowActive(const Ref<Node>& marker, bool active) {
    if (Node* n = marker.Get(); n && n->activeSelf() != active) n->SetActive(active);
}

}  // namespace

// UIInit comes first because it puts the player's amounts on the labels; the later steps add the
// parked bonus icon, the boost captions, the unlocked buttons and the multiplier. UpdateShowBtn
// may also start the time-package offer, so this call can write to the save.
void UIMain::Init() {
    UIInit();
    SuperInit();
    UpdateText();
    UpdateShowBtn();
    UpdateEarningText();
}

// The two label sets may differ in length, so each is checked against its own size; a currency
// missing from one set is still written to the other.
void UIMain::SetBothCoinTexts(int type, const std::string& text) {
    if (type >= 0 && type < int(textCoins.size())) SetText(textCoins[std::size_t(type)], text);
    if (type >= 0 && type < int(textOther.size())) SetText(textOther[std::size_t(type)], text);
}

void UIMain::UIInit() {
    GameData* data = GameData::Instance;
    if (!data) return;
    for (int type = 0; type < kMoneyTypeCount; ++type) SetBothCoinTexts(type, EasyCode::GetLongString(data->GetMoney(type)));
    // The level is stored from 0 and shown from 1: a stored 4 reads "5".
    SetText(textLevel, std::to_string(data->level + 1));
    SetFill(imageProgress, data->GetExpProgress());
    SetText(expProgress, data->GetExpPorgressString());
}

// Indexes without a check, so the caller must have tested `type` first. `to` keeps its old value,
// which does no harm because UpdateTween trusts it only while one of the labels is still counting.
void UIMain::StopCounting(int type) {
    for (Tween& t : counting_[type].labels) t.Kill();
}

// Brings a currency's labels to `end`, either at once or by a count-up. A running count is stopped
// before anything is written, otherwise its next step would overwrite the new amount.
void UIMain::UpdateTween(int type, std::int32_t start, std::int64_t end) {
    if (type < 0 || type >= kMoneyTypeCount) return;
    CountUp& count = counting_[type];
    const bool counting = count.labels[0].IsAlive() || count.labels[1].IsAlive();
    // The periodic save reports every amount once a second, mostly unchanged: a count already
    // heading there runs on, and an unchanged amount needs no count of its own.
    if (start == end && counting && count.to == end) return;
    StopCounting(type);
    // An `end` of 999 is counted up to, while 1000 is written at once in short form. An unchanged
    // amount is written directly too, once no count is already on its way to it.
    if (end >= kCountUpBelow || start == end) {
        SetBothCoinTexts(type, EasyCode::GetLongString(end));
        return;
    }
    // Remembered so that a later report of the same, unchanged amount can be recognised and leaves
    // this count running.
    count.to = end;
    const std::vector<Ref<Text>>* labels[2] = {&textCoins, &textOther};
    for (int set = 0; set < 2; ++set)
        if (type < int(labels[set]->size()))
            if (Text* t = (*labels[set])[std::size_t(type)].Get())
                count.labels[set] = TweenClass::TextNum(t, start, end, kCountUpSeconds, 0.0f, nullptr, nullptr, "");
}

// The number is kept beside its text because SuperShow multiplies it by the bonus addition for the
// event it sends.
void UIMain::UpdateUIGetSecond(std::int64_t end) {
    getSecondNum = end;
    SetText(getSecond, EasyCode::GetLongString(end));
}

void UIMain::UpdateEarningText() {
    // Without a street the multiplier falls back to 1, shown as "X 1.0".
    const float earning = PlanMgr::Instance ? PlanMgr::Instance->GetEarning() : 1.0f;
    SetText(earningText, fmt::format("{} X {:.1f}", Localized(kEarningText), earning));
}

void UIMain::UpdateText() {
    // While a boost runs, its label holds the remaining time written by SaleText or
    // MorePeopleText, so a language switch must not put the idle caption over it.
    if (!PlanMgr::allDouble) SetText(saleSuplus, Localized(kSaleCaption));
    if (!PlanMgr::isMorePeople) SetText(morePeopleSurplus, Localized(kMorePeopleCaption));
    UpdateTip();
}

void UIMain::UpdateTip() {
    // The text of the tip comes from a hook that may not be set; the tip then stays as it is.
    if (TaskTip* tip = leftTip.Get(); tip && SideScreenHooks::fillTaskTip) SideScreenHooks::fillTaskTip(*tip);
}

void UIMain::TaskGet(bool active) {
    if (Node* n = taskObj.Get()) n->SetActive(active);
}

void UIMain::UpdateRedPoint() {
    FollowActive(redPoint, SideScreenHooks::rolesRedPoint && SideScreenHooks::rolesRedPoint());
}

void UIMain::UpdateAchieveRed(bool active) { FollowActive(achieveRed, active); }

void UIMain::SaleUpdate(float progress) { SetFill(saleProgress, progress); }
void UIMain::MorePeopleUpdate(float progress) { SetFill(morePeopleProgress, progress); }
void UIMain::SaleText(float second) { SetText(saleSuplus, SurplusText(second)); }
void UIMain::MorePeopleText(float second) { SetText(morePeopleSurplus, SurplusText(second)); }

// Writes the idle caption without looking at PlanMgr::allDouble, unlike UpdateText, so it does not
// matter whether the flag has been cleared before this call.
void UIMain::SaleEnd() {
    SetText(saleSuplus, Localized(kSaleCaption));
    SetFill(saleProgress, 0.0f);
}

void UIMain::MorePeopleEnd() {
    SetText(morePeopleSurplus, Localized(kMorePeopleCaption));
    SetFill(morePeopleProgress, 0.0f);
}

// Both parts are cut, not rounded, and carry no leading zero: 59.9 s gives 0 minutes and 59
// seconds, 60 s gives 1 and 0.
std::string UIMain::SurplusText(float second) const {
    const float v = std::max(second, 0.0f);
    const int minutes = int(v / 60.0f);
    const int seconds = int(std::fmod(v, 60.0f));
    return std::to_string(minutes) + min + std::to_string(seconds) + sec;
}

std::string UIMain::TimePackageText(std::int64_t r) {
    // Hours are not wrapped into days, so a full day of 86400 s reads "24:00:00" and 86399 s reads
    // "23:59:59".
    return fmt::format("{:02}:{:02}:{:02}", r / 3600, (r % 3600) / 60, r % 60);
}

void UIMain::MoneyEffect() {
    if (Node* n = saleEffect.Get()) {
        // Switching the node off first is what restarts an effect that is still active from an
        // earlier call; activating it alone would change nothing.
        n->SetActive(false);
        n->SetActive(true);
    }
}

void UIMain::UpdateSceneIcon() {
    // Without player data the icon of city 0 is shown. A city beyond `scenes` leaves the current
    // icon in place.
    const int city = GameData::Instance ? GameData::Instance->curScene : 0;
    if (Image* icon = sceneIcon.Get(); icon && city >= 0 && city < int(scenes.size())) icon->sprite = scenes[std::size_t(city)];
}

void UIMain::GoldTween(int index, Node* startPos, Node* parent) {
    // The index must fit both per-currency lists and the landing node must still exist; this is
    // settled here because the lines below index and dereference without further checks.
    if (!startPos || index < 0 || index >= int(endPos.size()) || index >= int(coinSpr.size()) || !endPos[std::size_t(index)]) {
        Log::Warning("UIMain: GoldTween of currency {} has no start, landing point or sprite", index);
        return;
    }
    // Both ends are read once, before the loop, so the ten coins share the same start and target
    // even if a node moves during the flight.
    const glm::vec3 from = startPos->position();
    const glm::vec3 to = endPos[std::size_t(index)]->position();
    for (int i = 0; i < kFlyingCoins; ++i) TweenClass::CreateGoldIcon(from, to, parent, coinSpr[std::size_t(index)], 1.0f);
}

void UIMain::MoveSwitchOnClick() {
    auto* plan = PlanMgr::Instance;
    if (!plan) return;
    // The flag is flipped before UpdateMoveState is called, and the icon and hint then read the
    // new value, so street, arrow and hint agree after one tap.
    plan->moveSwitch = !plan->moveSwitch;
    plan->UpdateMoveState(false);
    if (Image* icon = moveSwitchIma.Get()) icon->sprite = plan->moveSwitch ? "UI/Icon/jiantou0" : "UI/Icon/jiantou1";
    if (Node* hint = moveHint.Get()) hint->SetActive(plan->moveSwitch);
}

}  // namespace wm
