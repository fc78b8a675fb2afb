// StreetGuide: the first-run guide chain (steps 0 to 6) and the feature introductions that follow
// a screen's close, each shown once and remembered in the saved state.
#include "activities/StreetGuide.h"

#include <functional>

#include "activities/DayNightMgr.h"
#include "activities/UIDayGet2.h"
#include "activities/UITableView.h"
#include "activities/UITimePackage.h"
#include "locale/TextIds.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "player/SaveRecord.h"
#include "street/CameraController.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "ui/GuideFlow.h"
#include "ui/UIBuild.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UIShop2.h"

namespace wm {

namespace {

constexpr glm::vec2 kSaleOfferOffset{0.0f, 100.0f};

bool Open(GameData& data, int lock) { return !data.Lock(lock); }
// Zero means not shown yet; the guides below store 1 under their key.
bool Unseen(const char* key) { return SaveRecords::GetInt(key) == 0; }
Node* NodeOf(Component* c) { return c ? c->node() : nullptr; }

// A step whose tap opens `screen` and then points at `target()` on it.
template <class Screen>
std::function<void()> OpenThenPoint(Screen* (*screen)(UIRoot&), Node* (*target)(Screen&), int step,
                                    void (*tap)(Screen&)) {
    // The returned function captures only function pointers and the step number, and looks the
    // screen up when it runs. It can therefore be built before the screen exists, and does nothing
    // if the screen is missing then.
    return [screen, target, step, tap] {
        UIRoot* root = UIRoot::Instance;
        Screen* s = root ? screen(*root) : nullptr;
        if (!s) return;
        // The screen is opened before target() is asked for the node to point at.
        root->Open(s);
        Ref<Screen> held(s);
        GuideFlow::Open(step, target(*s), true, GuideFlow::kNoOffset, [held, tap] {
            if (Screen* h = held.Get()) tap(*h);
        });
    };
}

}  // namespace

// The steps are defined last to first because each lambda captures the next one by value; at run
// time they go 0, 1, 2, 3, 4, each started by the tap on the one before. A step that finds its
// plot or screen missing returns quietly, and the chain ends there. No saved key is read or
// written here.
void StreetGuide::StartChain(PlanMgr& street) {
    Ref<PlanMgr> self(&street);
    // 0 dims the screen; 1 points at plot 0 and opens the land screen on top of which 2 points at
    // the price; its tap buys, and 3 points at plot 0 again for the build screen, where 4 builds.
    auto step4 = [] {
        UIRoot* r = UIRoot::Instance;
        if (!r || !r->uiBuild) return;
        Ref<UIBuild> build(r->uiBuild.Get());
        GuideFlow::Open(4, build->guide.Get(), true, GuideFlow::kNoOffset, [build] {
            if (!build) return;
            // The purchase is made while the build screen is still open, and the screen is closed
            // afterwards.
            build->ClickBuyBuilding(0);
            if (UIRoot* r2 = UIRoot::Instance) r2->Close(build.Get());
        });
    };
    auto step3 = [self, step4] {
        if (!self || self->grounds.empty() || !self->grounds[0]) return;
        Ref<GroundItem> plot(self->grounds[0].Get());
        GuideFlow::Open(3, plot->node(), false, GuideFlow::kNoOffset, [plot, step4] {
            UIRoot* r = UIRoot::Instance;
            if (!plot || !r || !r->uiBuild) return;
            // Init hands the build screen its plot before step 4 points at the guide node on that
            // screen.
            r->uiBuild->Init(plot.Get());
            step4();
        });
    };
    auto step2 = [step3] {
        UIRoot* r = UIRoot::Instance;
        UILandLocked* land = r ? r->uiLandLock.Get() : nullptr;
        if (!land) return;
        // The target is the node around the price label; if textBuy is unset, the step opens with
        // a null target.
        Node* price = land->textBuy ? land->textBuy->node()->parent() : nullptr;
        Ref<UILandLocked> held(land);
        GuideFlow::Open(2, price, true, GuideFlow::kNoOffset, [held, step3] {
            if (!held) return;
            // The land screen is closed first, then the plot is bought, and only then does step 3
            // point at the plot on the street.
            if (UIRoot* r2 = UIRoot::Instance) r2->Close(held.Get());
            held->Buy();
            step3();
        });
    };
    auto step1 = [self, step2] {
        if (!self || self->grounds.empty() || !self->grounds[0]) return;
        GuideFlow::Open(1, self->grounds[0]->node(), false, GuideFlow::kNoOffset, [step2] {
            UIRoot* r = UIRoot::Instance;
            if (!r || !r->uiLandLock) return;
            r->uiLandLock->Init(0);
            step2();
        });
    };
    GuideFlow::Open(0, nullptr, false, GuideFlow::kNoOffset, step1);
}

void StreetGuide::FirstLevel(PlanMgr& street) {
    if (!Unseen("firstLevel")) return;
    // Stored before the pointer opens, so leaving the game halfway through does not bring this
    // guide back.
    SaveRecords::SetInt("firstLevel", 1);
    if (street.grounds.empty() || !street.grounds[0]) return;
    GuideFlow::Open(5, street.grounds[0]->node(), false, GuideFlow::kAbove, [] {
        UIRoot* r = UIRoot::Instance;
        if (!r || !r->uiShop2) return;
        // The shop screen is set up for index 0 before step 6 points at its guide0 node.
        r->uiShop2->Init(0);
        Ref<UIShop2> shop(r->uiShop2.Get());
        GuideFlow::Open(6, shop->guide0.Get(), true, GuideFlow::kNoOffset, [shop] {
            if (shop) shop->LevelUp(3);
            // The guide's last word: what to aim for now that the shop earns.
            if (UIGuideView* view = GuideFlow::View()) view->Say(kTextWellDoneYourShop, {});
        });
    });
}

// Works as a priority list: the first introduction whose conditions hold is started and the
// function returns, so one call starts at most one. The rest wait for a later call. Most keys are
// stored as the pointer opens; the first task is the exception and stores its key on the tap.
void StreetGuide::WhileScreensClosed(PlanMgr& street) {
    UIRoot* root = UIRoot::Instance;
    GameData* data = GameData::Instance;
    if (!root || !data || !root->CheckUIClose()) return;
    // May be null; the HUD steps below then pass a null target or skip themselves.
    UIMain* hud = root->uiMain.Get();

    // 1. the first sale offer waiting on a plot
    if (Open(*data, FeatureLock::Sale) && Unseen("pickCoin") && street.saleState == 0) {
        // Takes the first plot that can be clicked. If there is none, neither saleState nor the
        // key changes, and the search goes on to the garbage.
        for (const auto& p : street.grounds) {
            GroundItem* plot = p.Get();
            if (!plot || !plot->couldClick) continue;
            street.saleState = 2;
            SaveRecords::SetInt("pickCoin", 1);
            Ref<GroundItem> held(plot);
            GuideFlow::Open(8, plot->node(), false, kSaleOfferOffset, [held] {
                if (held) held->Click();
            });
            return;
        }
    }
    // 2. garbage on the street
    street.garbage.ForgetGone();
    // ForgetGone has to run before this test, so that the emptiness check and front() below see
    // the updated list.
    if (Open(*data, FeatureLock::Gold) && !street.garbage.lying.empty() && Unseen("garbageGuide")) {
        SaveRecords::SetInt("garbageGuide", 1);
        Ref<PlanMgr> self(&street);
        Ref<Node> item(street.garbage.lying.front().Get());
        // The tap removes the very piece pointed at, provided both it and the street still exist.
        GuideFlow::Open(9, item.Get(), false, GuideFlow::kAbove, [self, item] {
            if (self && item) self->RemoveGarbage(item.Get());
        });
        return;
    }
    // 3. the sale button
    if (Open(*data, FeatureLock::AllSale) && Unseen("saleGuide")) {
        SaveRecords::SetInt("saleGuide", 1);
        Ref<PlanMgr> self(&street);
        // The tap has the same effect as a call to DoubleSale(true) on the street, if that still
        // exists.
        GuideFlow::Open(10, hud ? NodeOf(hud->saleProgress.Get()) : nullptr, true, GuideFlow::kNoOffset, [self] {
            if (self) self->DoubleSale(true);
        });
        return;
    }
    // 4. the car of customers
    if (Open(*data, FeatureLock::Fame) && Unseen("morePeopleGuide")) {
        SaveRecords::SetInt("morePeopleGuide", 1);
        GuideFlow::Open(13, hud ? hud->carPeopleBtn.Get() : nullptr, true, GuideFlow::kNoOffset, [] {
            // The HUD is looked up again at the tap instead of keeping the raw hud pointer in the
            // callback.
            if (UIRoot* r = UIRoot::Instance; r && r->uiMain) r->uiMain->GuideCarPeople();
        });
        return;
    }
    // 5. the superstar bonus, once it has slid in
    if (hud && hud->isBonus && hud->canShow && Unseen("superGuide")) {
        // No feature lock is asked for here; the HUD's isBonus and canShow flags decide.
        SaveRecords::SetInt("superGuide", 1);
        GuideFlow::SuperStar();
        return;
    }
    // 6. the first finished day task
    DayNightMgr* day = DayNightMgr::Instance;
    if (day && day->GetProgress() >= 1.0f && Unseen("firstTask")) {
        // Step 14 points at the HUD's task node; its tap runs this function, which opens the day
        // task screen and points step 15 at doubleObj.
        auto openTask = OpenThenPoint<UIDayGet2>([](UIRoot& r) { return r.uiDayGet2.Get(); },
                                                 [](UIDayGet2& s) { return s.doubleObj.Get(); }, 15,
                                                 [](UIDayGet2& s) { s.GuideClose(); });
        GuideFlow::Open(14, hud ? hud->taskObj.Get() : nullptr, true, GuideFlow::kNoOffset, [openTask] {
            // Stored at the tap and not when the pointer opens, so an introduction that was never
            // tapped can come up again.
            SaveRecords::SetInt("firstTask", 1);
            openTask();
        });
        return;
    }
    // 7. the first thief, held while a screen hid it
    if (Open(*data, FeatureLock::Thief) && !PlanMgr::generateThiefStart && Unseen("thiefGuide") &&
        !street.thiefController.empty() && street.thiefController.front()) {
        // The camera is sent to index 0 before the pointer opens on the thief.
        if (CameraController* camera = street.playerCamera.Get()) camera->MoveToIndex(0, false);
        SaveRecords::SetInt("thiefGuide", 1);
        Ref<PeopleController> thief(street.thiefController.front().Get());
        GuideFlow::Open(16, thief->node(), false, GuideFlow::kAbove, [thief] {
            // Set even when the thief is gone by the time of the tap. The flag is static and part
            // of the condition above, so once true it also keeps this introduction from starting.
            PlanMgr::generateThiefStart = true;
            if (thief) thief->BtnThief(0);
        });
        return;
    }
    // 8. the lucky wheel
    if (Open(*data, FeatureLock::LuckRandom) && Unseen("luckyGuide")) {
        SaveRecords::SetInt("luckyGuide", 1);
        // Same pattern as the day task: step 19 points at the HUD's lucky node, and its tap opens
        // the wheel and points step 20 at smileNeed.
        auto openWheel = OpenThenPoint<UITableView>([](UIRoot& r) { return r.uiTableView.Get(); },
                                                    [](UITableView& s) { return NodeOf(s.smileNeed.Get()); }, 20,
                                                    [](UITableView& s) { s.GuideTurn(); });
        GuideFlow::Open(19, hud ? NodeOf(hud->lucky.Get()) : nullptr, true, GuideFlow::kNoOffset, openWheel);
        return;
    }
    // 9. the time package, offered once while it can still be bought
    if (Open(*data, FeatureLock::TimePackage) && Unseen("TimePackageFirst")) {
        SaveRecords::SetInt("TimePackageFirst", 1);
        // Only the values 0 and 1 open the offer. With any other value the key is already stored
        // and the function still returns, so the level-ups wait for the next call.
        const int offer = SaveRecords::GetInt("TimePackage");
        if ((offer == 0 || offer == 1) && root->uiTimePackage) root->Open(root->uiTimePackage.Get());
        return;
    }
    // 10. nothing to introduce: the level-ups waiting to be shown
    if (UILevelUp* levelUp = root->uiLevelUp.Get()) levelUp->UpdateOpenLevelUp();
}

}  // namespace wm
