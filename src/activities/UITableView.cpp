// UITableView: opening the wheel, the three ways to spin, and paying the sector it stops on.
#include "activities/UITableView.h"

#include <cmath>
#include <cstdio>

#include "activities/Simple.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/UIMain.h"
#include "ui/UIMoney.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

namespace {

std::string OneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(v));
    return text;
}

// The shortest text that reads back as the same float ("0.5", "1", "2").
std::string FloatText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

void Set(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.Get()) text->SetText(s);
}

// Null both when the reference is empty and when the node carries no Simple, so callers test the
// result before using it.
Simple* Lights(const Ref<Node>& n) { return n ? n->GetComponent<Simple>() : nullptr; }

// Without a PlanMgr the multiplier reads as 1.0, that is, no bonus.
float Earning() { return PlanMgr::Instance ? PlanMgr::Instance->GetEarning() : 1.0f; }

}  // namespace

// The copy constructor is the default one, so a fresh copy's references still name the source's
// nodes until they are remapped here. A new Ref member has to join one of these lists.
void UITableView::OnCloned(const CloneMap& map) {
    for (Ref<Node>* n : {&turn, &earningCoin, &earningStatic, &sectorAnchors, &simple, &vedioIma, &vedioGo})
        map.Remap(*n);
    for (Ref<Text>* t : {&smileNeed, &smile, &times, &earningX, &earningDesText}) map.Remap(*t);
    for (auto& t : earText) map.Remap(t);
    for (auto& t : goldText) map.Remap(t);
}

void UITableView::Open() {
    ear = {};
    gold = {};
    diamondNeed = 30;
    if (SaveRecords::GetInt("FirstLucky_Open") != 0) {
        Set(smileNeed, EasyCode::GetLongString(diamondNeed));
    } else {
        SaveRecords::SetInt("FirstLucky_Open", 1);
        Set(smileNeed, ScreenText::Get(kTextFree));
    }
    // Read before UpdateTexts and UpdateVedioIma, which both show what turnTimes holds at the time
    // they are called.
    turnTimes = SaveRecords::GetInt("TurnTimes");
    UpdateTexts();
    if (earningCoin) earningCoin->SetActive(false);
    if (turn) turn->SetLocalEulerAngles(glm::vec3(0.0f));
    UpdateVedioIma();

    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    UIRoot* root = UIRoot::Instance;
    // With no main screen the income counts as 0, which makes the gold prizes 0 as well.
    const float income = root && root->uiMain ? float(root->uiMain->getSecondNum) : 0.0f;
    float reward = 0.0f;
    if (t && data && t->level.items_size() > 0)
        reward = t->level.items(std::clamp(data->level, 0, t->level.items_size() - 1)).turntablereward();
    // Ends at the shortest of the labels, the three prize slots and the luckyrandom rows. Slots it
    // does not reach keep the zero set at the top of Open.
    for (std::size_t k = 0; k < earText.size() && k < ear.size(); ++k) {
        if (!t || int(k) >= t->luckyrandom.items_size()) break;
        ear[k] = t->luckyrandom.items(int(k)).addearning();
        // The row's reward times income per second times the level's factor, with the fraction
        // dropped: a reward of 3, an income of 25 and a factor of 1.5 make 112.5, stored as 112.
        gold[k] = std::int64_t(t->luckyrandom.items(int(k)).reward() * income * reward);
        Set(earText[k], FloatText(ear[k]));
        if (k < goldText.size()) Set(goldText[k], EasyCode::GetLongString(gold[k]));
    }
}

void UITableView::UpdateTexts() {
    Set(times, "(" + std::to_string(turnTimes) + "/3)");
    if (const GameData* data = GameData::Instance) Set(smile, EasyCode::GetLongString(data->GetMoney(Diamond)));
    const std::string multiplier = OneDecimal(Earning());
    Set(earningX, ScreenText::Get(kTextEarnings) + " X " + multiplier);
    Set(earningDesText, ScreenText::Place(kTextCurrentEarningsXN, multiplier));
}

void UITableView::Close() {
    if (!IsShown() || turnning) return;  // the manager's own call, or a spin still running
    if (UIRoot* root = UIRoot::Instance) root->Close(this, true, true);
}

void UITableView::UpdateVedioIma() {
    // With no spin stored the button leads to a video, so the vedioIma node appears and vedioGo
    // moves 40 units right; otherwise vedioGo sits at its origin.
    const bool video = turnTimes <= 0;
    if (vedioIma) vedioIma->SetActive(video);
    if (vedioGo) vedioGo->SetLocalPosition(video ? glm::vec3(40.0f, 0.0f, 0.0f) : glm::vec3(0.0f));
}

// The sector is drawn before the wheel moves, and the animation only leads up to it. turnning
// stays set until Get clears it, which keeps a second spin from starting. The spin is not deducted
// here but in Get, once it is paid.
void UITableView::TableTurn() {
    if (turnning || turnTimes <= 0) return;
    turnning = true;
    if (Simple* lights = Lights(simple)) lights->StartChange();
    // Get halves the sector to index ear and gold, which hold three entries each, so kSectors must
    // stay twice their size.
    rand = Engine::Get().random.Range(0, kSectors);
    Ref<UITableView> self(this);
    const int sector = rand;
    // Runs when the spin ends, so it checks that the screen still exists. The sector is captured
    // by value, so the prize does not depend on the rand field staying unchanged.
    auto pay = [self, sector] {
        if (self) self->Get(sector);
    };
    Node* wheel = turn.Get();
    if (!wheel) {
        // No wheel to show: the prize still comes when a spin would have ended.
        EasyCode::DelayInvoke(pay, kSpinSeconds);
        return;
    }
    // From where the last spin left it, brought within one turn, so every spin winds about five
    // times before it settles on -(1800 - 60 r).
    glm::vec3 start = wheel->localEulerAngles();
    // fmod keeps the sign, so a negative angle stays negative and a positive one is shifted down a
    // turn: after sector 2 the wheel stands at -1680, which becomes -240, while 90 would become
    // -270. The start thus lies between -360 and 0, above every target (-1800 to -1500), and the
    // wheel turns the same way each time.
    start.z = std::fmod(start.z, 360.0f);
    if (start.z > 0.0f) start.z -= 360.0f;
    wheel->SetLocalEulerAngles(start);
    // Sector 2, for example, ends at -(1800 - 120) = -1680 degrees. The prize is paid from
    // OnComplete, so a tween stopped early would leave turnning set and the spin unpaid.
    spin_ = TweenManager::Get()
                .LocalRotate(wheel, {0.0f, 0.0f, SectorAngle(sector)}, kSpinSeconds, RotateMode::FastBeyond360)
                .SetEase(Ease::OutCubic)
                .OnComplete(pay);
}

// Stored spins are used up first; a video is asked for only when none is left.
void UITableView::WatchTween() {
    if (turnning) return;
    if (turnTimes > 0) {
        TableTurn();
        return;
    }
    HostCall* host = HostCall::Instance;
    if (!host) return;
    Ref<UITableView> self(this);
    host->RewardVedio(
        [self] {
            UITableView* s = self.Get();
            // The answer may come well after the request, so the screen and the turning state are
            // checked again here.
            if (!s || s->turnning) return;
            s->turnTimes += kVideoSpins;
            s->UpdateTexts();
            // Saved before the wheel starts, with the coming spin still counted: from 0 the save
            // holds 3, and Get lowers it to 2 after paying.
            SaveRecords::SetInt("TurnTimes", s->turnTimes);
            s->TableTurn();
            s->UpdateVedioIma();
        },
        nullptr);
}

void UITableView::SmileTurn() {
    if (turnning) return;
    GameData* data = GameData::Instance;
    UIRoot* root = UIRoot::Instance;
    if (!data) return;
    if (!data->GetMoneyEnough(Diamond, diamondNeed)) {
        if (root && root->uiTip) root->uiTip->Tip(ScreenText::Get(kTextNotEnoughDiamondsTo));
        return;
    }
    // Charged and saved with its spin before the wheel turns: quitting mid-spin keeps the spin
    // it paid for and does not give the diamonds back.
    data->SaveMoney(Diamond, -diamondNeed, MoneySource::LuckyWheel);
    // TableTurn refuses to run without a stored spin, so the purchase is booked as one and Get
    // takes it off again: 0 becomes 1, then 0.
    turnTimes += 1;
    SaveRecords::SetInt("TurnTimes", turnTimes);
    UpdateTexts();
    TableTurn();
}

// The count is set to 1 to pass TableTurn's check. It is not saved here; Get writes the lowered
// count after paying.
void UITableView::GuideTurn() {
    UpdateVedioIma();
    turnTimes = 1;
    TableTurn();
}

void UITableView::Get(int index) {
    // Two neighbouring sectors share a prize row: 0 and 1 use row 0, 2 and 3 row 1, 4 and 5 row 2.
    // Sector 3 is odd, so it pays gold[1]; sector 4 is even, so it gives the bonus ear[2].
    const int k = index / 2;
    if (index % 2 == 0) {
        if (PlanMgr* plan = PlanMgr::Instance) plan->AddBuff(ear[std::size_t(k)]);
        FlyBonus(index);
    } else {
        const std::int64_t prize = gold[std::size_t(k)];
        if (GameData* data = GameData::Instance) data->SaveMoney(Gold, prize, MoneySource::LuckyWheel);
        UIRoot* root = UIRoot::Instance;
        if (root && root->uiMoney) root->uiMoney->Tip(EasyCode::GetLongString(prize), false);
    }
    // Lowered before the calls below, since the video icon, the save and the counter text all read
    // turnTimes.
    turnTimes -= 1;
    UpdateVedioIma();
    SaveRecords::SetInt("TurnTimes", turnTimes);
    turnning = false;
    UpdateTexts();
    if (Simple* lights = Lights(simple)) lights->StopChange();
    Set(smileNeed, EasyCode::GetLongString(diamondNeed));
}

// Display only: Get has already added the bonus, so a missing icon or target costs nothing but the
// animation.
void UITableView::FlyBonus(int sector) {
    Node* icon = earningCoin.Get();
    if (!icon) return;
    Node* from = sectorAnchors && sector < int(sectorAnchors->children().size())
                     ? sectorAnchors->children()[std::size_t(sector)].get()
                     : nullptr;
    // Without an anchor for this sector the icon starts from wherever it stands.
    if (from) icon->SetPosition(from->position());
    // The previous flight shrank the icon to nothing, so its full size is restored before it is
    // shown.
    icon->SetLocalScale(glm::vec3(1.0f));
    icon->SetActive(true);
    TweenManager& tweens = TweenManager::Get();
    Ref<Node> held(icon);
    Ref<Node> target(earningStatic.Get());
    // Two stages, 0.8 s together: the icon swells to 1.5 in 0.3 s, then moves to the target while
    // shrinking to zero over 0.5 s.
    tweens.Scale(icon, 1.5f, 0.3f).OnComplete([held, target] {
        if (!held) return;
        TweenManager& t = TweenManager::Get();
        if (target) t.Move(held.Get(), target->position(), 0.5f);
        t.Scale(held.Get(), 0.0f, 0.5f);
    });
}

}  // namespace wm
