// UIRoot: what the screen manager does on the street's notices, and its answers to the street.
// The notices the side activities act on (the day's login, the tutorial chain) are connected by
// SideScreenLinks, above this folder.
#include "locale/TextIds.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "street/StreetNotices.h"
#include "ui/GuideFlow.h"
#include "ui/ScreenText.h"
#include "ui/UIBuild.h"
#include "ui/UIGuideView.h"
#include "ui/UIIncome.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"
#include "ui/UITip.h"

namespace wm {

namespace {
// Connects the street's notices to the screens and fills in the answers the street asks for. The
// HUD handlers fetch the HUD through Hud() at each call and drop the notice when there is none, so
// they hold no pointer between calls. Plot taps and the return from the background go on to
// OpenPlotScreen and OfferOfflineIncome, which decide what opens. Notices are connected under this
// object, while the answers are single function slots, so running ListenToStreet again replaces
// them.
UIMain* Hud() { return UIRoot::Instance ? UIRoot::Instance->uiMain.Get() : nullptr; }
}  // namespace

void UIRoot::ListenToStreet() {
    StreetNotices::plotTapped.Connect(this, [this](GroundItem& plot) { OpenPlotScreen(plot); });
    StreetNotices::saleBoostRan.Connect(this, [](float share, float seconds) {
        if (UIMain* hud = Hud()) {
            hud->SaleUpdate(share);
            hud->SaleText(seconds);
        }
    });
    StreetNotices::saleBoostEnded.Connect(this, [] {
        if (UIMain* hud = Hud()) hud->SaleEnd();
    });
    StreetNotices::morePeopleRan.Connect(this, [](float share, float seconds) {
        if (UIMain* hud = Hud()) {
            hud->MorePeopleUpdate(share);
            hud->MorePeopleText(seconds);
        }
    });
    StreetNotices::morePeopleEnded.Connect(this, [] {
        if (UIMain* hud = Hud()) hud->MorePeopleEnd();
    });
    StreetNotices::earningChanged.Connect(this, [] {
        if (UIMain* hud = Hud()) hud->UpdateEarningText();
    });
    StreetNotices::doubleBought.Connect(this, [] {
        if (UIMain* hud = Hud()) hud->MoneyEffect();
    });
    // The HUD is initialised first because LoadScene ends by refreshing the HUD's city icon.
    StreetNotices::startingScreens.Connect(this, [this] {
        if (uiMain) uiMain->Init();
        if (uiScenes) uiScenes->LoadScene();
    });
    StreetNotices::resumed.Connect(this, [this] { OfferOfflineIncome(); });
    StreetNotices::thiefCaught.Connect(this, [this](std::int64_t) {
        // The gold he pays floats up from him; the tip says what happened.
        if (uiTip) uiTip->Tip(ScreenText::Get(kTextThiefCaught));
    });
    // UISell::SellFor has no close of its own; the sell screen goes away through this notice.
    StreetNotices::buildingCleared.Connect(this, [this](GroundItem&) {
        if (uiSell) Close(uiSell.Get());
    });
    // Stored on the HUD and read back by shownIncomePerSecond below.
    StreetNotices::incomePerSecondCounted.Connect(this, [](std::int64_t value) {
        if (UIMain* hud = Hud()) hud->getSecondNum = value;
    });

    // The answers read the screen manager of the moment, so they hold across a scene reload.
    StreetNotices::anyScreenOpen = [] { return UIRoot::Instance && !UIRoot::Instance->openList.empty(); };
    StreetNotices::guideHoldsTaps = [] {
        UIRoot* root = UIRoot::Instance;
        return root && root->uiGuideView && root->uiGuideView->guideNotClick &&
               root->uiGuideView->guideNotClick->activeInHierarchy();
    };
    // An empty result means there is no HUD, which the caller can tell apart from an income of 0.
    StreetNotices::shownIncomePerSecond = []() -> std::optional<std::int64_t> {
        if (UIMain* hud = Hud()) return hud->getSecondNum;
        return std::nullopt;
    };
    StreetNotices::guestSlotTemplate = []() -> Node* {
        UIMain* hud = Hud();
        return hud ? hud->uiPeopleCount.Get() : nullptr;
    };
    // The result says whether there was a HUD to take the press, not which way the switch now
    // stands.
    StreetNotices::toggleMoveSwitch = [] {
        UIMain* hud = Hud();
        if (hud) hud->MoveSwitchOnClick();
        return hud != nullptr;
    };
    StreetNotices::openGuide = [](int step, Node* target, bool isUi, glm::vec2 offset, std::function<void()> tap) {
        return GuideFlow::Open(step, target, isUi, offset, std::move(tap));
    };
}

void UIRoot::OfferOfflineIncome() {
    if (!uiIncome) return;
    // A time away exactly equal to the threshold is enough.
    if (uiIncome->GetOfflineSecond() < double(PlanMgr::offLineCanGet)) return;
    // A step number of 0 or more counts as a running tutorial; only a negative one lets the card
    // through.
    if (uiGuideView && uiGuideView->guideCur >= 0) return;
    OpenWhenFree(uiIncome.Get());
}

// Ground states other than owned and for sale open nothing. The build screen is given the plot
// itself, while the shop and land screens are given its index.
void UIRoot::OpenPlotScreen(GroundItem& plot) {
    if (plot.groundState == GroundOwned && !plot.buildingObj) {
        if (uiBuild) uiBuild->Init(&plot);
    } else if (plot.groundState == GroundOwned) {
        if (uiShop2) uiShop2->Init(plot.groundIndex);
    } else if (plot.groundState == GroundForSale) {
        if (uiLandLock) uiLandLock->Init(plot.groundIndex);
    }
}

}  // namespace wm
