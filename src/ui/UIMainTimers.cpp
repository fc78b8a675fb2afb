// UIMain: start-up, the edition set-up, button visibility and the HUD's three timers (superstar
// bonus, car-people cool-down, time-package countdown).
#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/AppEdition.h"
#include "platform/HostCall.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "ui/GuideFlow.h"
#include "ui/TweenClass.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// One day: 24 * 60 * 60 seconds.
constexpr double kTimePackageSeconds = 86400.0;
constexpr int kBonusPictures = 21;
constexpr float kSlideSeconds = 1.0f;

void Show(Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

// Without player data a feature counts as locked, so UpdateShowBtn hides its button rather than
// offering something that cannot be checked.
bool Locked(int lock) { return !GameData::Instance || GameData::Instance->Lock(lock); }

}  // namespace

void UIMain::Start() {
    // Off and on again so every layout under the HUD is rebuilt once the street has set it up.
    node()->SetActive(false);
    node()->SetActive(true);
    InitVersion();
    // A saved 2 means the offer has ended and its place is free. InitVersion runs before this test
    // because the first edition moves the button itself and saves 3, which makes the test fail.
    if (SaveRecords::GetInt("TimePackage") == 2) CarPeopleToTimePackage();
}

void UIMain::Update(float dt) {
    BonusUpdate(dt);
    CarPeopleUpdate(dt);
    TimePackageUpdate(dt);
}

void UIMain::CarPeopleToTimePackage() {
    if (carPeopleBtn && btnTimePackage) carPeopleBtn->SetPosition(btnTimePackage->position());
}

void UIMain::InitVersion() {
    if (AppEdition::IsFirst()) {
        Show(btnBuyCoin.Get(), true);
        Show(btnBuyDiamondBig.Get(), false);
        if (Node* achieve = btnBuyAchieve.Get()) {
            RectTransform::Of(achieve)->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
            // The achievement button takes over the place of the big diamond button hidden above;
            // the position of a hidden node can still be read.
            if (btnBuyDiamondBig) achieve->SetPosition(btnBuyDiamondBig->position());
            // Without its art loaded the button keeps the size it was laid out with.
            if (auto* image = achieve->GetComponent<Image>(); image && image->HasNativeSize()) image->SetNativeSize();
        }
        CarPeopleToTimePackage();
        // The saved "TimePackage" runs through 0 not started, 1 running and 2 ended. The 3 stored
        // here is outside that sequence, so the tests for 2 elsewhere do not apply to this
        // edition.
        SaveRecords::SetInt("TimePackage", 3);
        Show(btnTimePackage.Get(), false);
    } else if (AppEdition::IsSecond()) {
        Show(btnBuyCoin.Get(), false);
        Show(btnBuyDiamondBig.Get(), true);
    }
}

void UIMain::UpdateShowBtn() {
    // The parent of the fill image is toggled, not the image, so the whole button around the bar
    // appears or disappears.
    if (saleProgress) Show(saleProgress->node()->parent(), !Locked(FeatureLock::AllSale));
    if (morePeopleProgress) Show(morePeopleProgress->node()->parent(), !Locked(FeatureLock::Fame));
    if (lucky) Show(lucky->node(), !Locked(FeatureLock::LuckRandom));
    Show(carPeopleBtn.Get(), !Locked(FeatureLock::Fame));
    Show(btnFirstCost.Get(), SaveRecords::GetInt("firstCost") == 0);
    if (AppEdition::IsFirst()) return;
    if (Locked(FeatureLock::TimePackage)) {
        Show(btnTimePackage.Get(), false);
        return;
    }
    // The offer begins the first time this runs with the feature unlocked: a saved 0 stores the
    // current time and becomes 1. Later calls find 1 and leave the start time alone, so refreshing
    // the buttons or restarting the game does not extend the day.
    int offer = SaveRecords::GetInt("TimePackage");
    if (offer == 0) {
        // Stored before the state becomes 1, so a running offer has a start time to count from.
        SaveRecords::SetText("TimePackageDateTime", Engine::Get().clock.NowText());
        SaveRecords::SetInt("TimePackage", 1);
        offer = 1;
    }
    if (offer == 1) {
        // This flag is not saved. Setting it for a saved 1 is what resumes the countdown after a
        // restart.
        updateTimePackage = true;
        Show(btnTimePackage.Get(), true);
    } else {
        Show(btnTimePackage.Get(), false);
    }
}

void UIMain::TimePackageUpdate(float dt) {
    if (!updateTimePackage) return;
    // `dt` only paces the refresh to about once a second. The time used up comes from the clock
    // and the saved start, so long frames or time spent outside the game are not lost.
    timeTick -= dt;
    if (timeTick >= 0.0f) return;
    timeTick = 1.0f;
    const std::string started = SaveRecords::GetText("TimePackageDateTime");
    const auto start = LocalClock::Parse(started);
    // `elapsed` begins as a full day and is replaced only if the start can be parsed, so an
    // unreadable one falls into the ending branch below.
    double elapsed = kTimePackageSeconds;
    if (start)
        elapsed = Engine::Get().clock.NowSeconds() - double(*start);
    else
        // An unreadable start cannot be counted from: the offer ends rather than running forever.
        Log::Warning("UIMain: TimePackageDateTime \"{}\" is no date-time; the time package ends", started);
    if (elapsed >= kTimePackageSeconds) {
        updateTimePackage = false;
        // Must be saved before UpdateShowBtn, which reads it again: with 1 still stored it would
        // show the button and set `updateTimePackage` once more.
        SaveRecords::SetInt("TimePackage", 2);
        UpdateShowBtn();
        return;
    }
    // A clock moved back before the start shows the full day, not more.
    const std::int64_t left = std::int64_t(kTimePackageSeconds - std::max(elapsed, 0.0));
    // With 3600 s elapsed, 82800 s are left and the label reads "23:00:00".
    if (Text* t = textTimePackage.Get()) t->SetText(TimePackageText(left));
}

// Parks the hidden bonus icon to the right of its resting place, ready for SuperShow to slide it
// in. It takes over the whole position of `superPos` first and then replaces only the local x; a
// screen 1080 wide gives 1080 * 0.5 + 200 = 740.
void UIMain::SuperInit() {
    Node* holder = bonusParent.Get();
    if (!holder) return;
    holder->SetActive(false);
    if (superPos) holder->SetPosition(superPos->position());
    glm::vec3 p = holder->localPosition();
    p.x = float(Engine::Get().screenWidth) * 0.5f + 200.0f;
    holder->SetLocalPosition(p);
}

void UIMain::BonusUpdate(float dt) {
    // The waiting time stands still from the moment the bonus appears until SuperBack clears the
    // flag, so an ignored bonus stays and no second one is started.
    if (isBonus) return;
    bonusCount += dt;
    if (bonusCount > bonusTime) SuperShow();
}

// Starts one bonus appearance: picks the row and picture, slides the icon in and reports the
// event. `canShow` stays false until SuperSlideDone.
void UIMain::SuperShow() {
    bonusCount = 0.0f;
    canShow = false;
    isBonus = true;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    GameData* data = GameData::Instance;
    // The stored level is 0-based and `openlevel` is compared with level + 1. If the first row
    // opens at 5, a stored 4 is enough and selects row 0, and a stored 7 selects row 3 if the
    // table reaches that far. Below the opening level the flag is taken back, and since the
    // counter is already 0 the next attempt comes after another full `bonusTime`.
    if (!tables || !data || tables->superstar.items_size() == 0 ||
        data->level + 1 < tables->superstar.items(0).openlevel()) {
        isBonus = false;
        return;
    }
    Show(bonusParent.Get(), true);
    // Levels past the table keep the last row instead of reading beyond it.
    superId = std::min(data->level + 1 - tables->superstar.items(0).openlevel(), tables->superstar.items_size() - 1);
    superDesId = Engine::Get().random.Range(0, kBonusPictures);
    if (Image* icon = bonus.Get()) icon->sprite = "UI/superstar/" + std::to_string(superDesId);
    if (bonusParent && superPos) {
        Ref<UIMain> self(this);
        // A slide still running from SuperBack would pull the icon the other way, so it is stopped
        // before the new one begins.
        bonusTween_.Kill();
        bonusTween_ = TweenManager::Get().Move(bonusParent.Get(), superPos->position(), kSlideSeconds).OnComplete([self] {
            if (self) self->SuperSlideDone();
        });
    }
    // The addition is stored as text, hence the parse. An addition of 2.5 at 400 per second gives
    // 1000; the product is cut to a whole number and used only for the event.
    const float addition = std::strtof(tables->superstar.items(superId).addition().c_str(), nullptr);
    const auto label = std::int64_t(addition * float(getSecondNum));
    if (HostCall::Instance) HostCall::Instance->TrelkSendEvent("bonus_active", std::to_string(label));
}

void UIMain::SuperSlideDone() {
    canShow = true;
    UIRoot* root = UIRoot::Instance;
    // The guide needs CheckUIClose to agree and has to be unseen. If another condition stops it,
    // "superGuide" stays 0 and the next bonus tries again; once it is saved as 1 the guide does
    // not start from here anymore.
    if (!root || !root->CheckUIClose() || SaveRecords::GetInt("superGuide") != 0) return;
    SaveRecords::SetInt("superGuide", 1);
    GuideFlow::SuperStar();
}

void UIMain::SuperBack() {
    if (!isBonus) return;
    // Cleared first, so a second tap during the slide-out returns above and the wait for the next
    // bonus begins now.
    isBonus = false;
    if (Node* holder = bonusParent.Get()) {
        bonusTween_.Kill();
        const Canvas* canvas = Canvas::RootCanvasOf(holder);
        // The target lies past the right half of the canvas: with the fallback width of 720 it is
        // 720 * 0.5 + 300 = 660. The holder is not deactivated, and the next SuperShow slides it
        // back from there.
        const float reference = canvas ? canvas->referenceResolution.x : 720.0f;
        bonusTween_ = TweenManager::Get().LocalMoveX(holder, reference * 0.5f + 300.0f, kSlideSeconds);
    }
    if (UIRoot* root = UIRoot::Instance; root && root->uiSuper) root->Open(root->uiSuper);
}

void UIMain::CarPeopleUpdate(float dt) {
    if (!isCarPeople) return;
    carPeopleCount += dt;
    if (carPeopleCount <= carPeopleTime) return;
    // Tested again here because the offer can end while the game runs, after Start has made its
    // own check; the button then returns in the place that became free.
    if (SaveRecords::GetInt("TimePackage") == 2) CarPeopleToTimePackage();
    if (Node* button = carPeopleBtn.Get()) {
        button->SetActive(true);
        TweenClass::TweenBedRoom(button, 0.0f);
    }
    carPeopleCount = 0.0f;
}

}  // namespace wm
