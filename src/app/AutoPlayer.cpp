// AutoPlayer: answering screens, buying land and making the best-paying move.
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdint>

#include "app/GreedyMoves.h"
#include "app/IncomeEstimate.h"
#include "app/RewardClaims.h"
#include "config/ProtobufMsg.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UIRoot.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"

namespace wm {

namespace {

constexpr int kMaxClosesPerThink = 8;

GroundItem* PlotAt(int index) {
    const PlanMgr* plan = PlanMgr::Instance;
    if (!plan || index < 0 || index >= int(plan->grounds.size())) return nullptr;
    return plan->grounds[std::size_t(index)].Get();
}

}  // namespace

void AutoPlayer::Update(float dt) {
    wait_ -= dt;
    if (wait_ > 0.0f) return;
    wait_ = kThinkPeriod;
    auto* root = UIRoot::Instance;
    if (!root || !PlanMgr::Instance || !GameData::Instance || !ProtobufMsg::Instance) return;
    CloseScreens();
    // What the game hands out is taken as soon as it waits: the gift, the day task, achievements.
    RewardClaims::TakeWaiting();
    if (BuyLandWithoutGold()) {
        ++moves_;
        return;
    }
    const IncomeEstimate estimate = IncomeEstimate::OfGame();
    const std::vector<Move> moves = GreedyMoves::List(estimate);
    const std::int64_t gold = GameData::Instance->GetMoney(MoneyType::Gold);
    const Move* best = GreedyMoves::Best(moves, gold, GreedyMoves::Income(estimate));
    // Short of the best move's price the gold is saved for it rather than spent on a worse one.
    if (best && best->cost <= gold && Make(*best)) ++moves_;
}

void AutoPlayer::CloseScreens() {
    auto* root = UIRoot::Instance;
    // Whatever the game offered (login reward, offline income, a guide step) is closed first. A
    // close may open the next screen (a level-up brings its building notice), so a few closes a
    // think at most: the rest wait for the next one and the frame always ends.
    for (int closes = 0; closes < kMaxClosesPerThink && !root->openList.empty(); ++closes) {
        UIBase* screen = root->openList.back().Get();
        if (!screen) {
            root->openList.pop_back();
            continue;
        }
        // A guide step is answered with its own tap, as a player would; closing it only brings it back.
        if (root->uiGuideView && screen == root->uiGuideView.Get())
            root->uiGuideView->Btn();
        else if (root->uiLevelUp && screen == root->uiLevelUp.Get())
            root->uiLevelUp->Close();  // the take button: the diamonds are paid
        else if (!RewardClaims::Answer(screen))  // a reward's screen is claimed, not dismissed
            root->Close(screen);
    }
}

bool AutoPlayer::BuyLandWithoutGold() {
    const GameData* data = GameData::Instance;
    const auto& sites = ProtobufMsg::Instance->site;
    if (data->haveGround < 0 || data->haveGround >= sites.items_size()) return false;
    const auto& site = sites.items(data->haveGround);
    const int coin = std::clamp(site.coin(), 0, 2);
    if (coin == MoneyType::Gold || data->level < site.openlevel() || !data->GetMoneyEnough(coin, site.number()))
        return false;
    for (auto& g : PlanMgr::Instance->grounds)
        if (g && g->groundState == 1) return BuyLand(g->groundIndex);
    return false;
}

bool AutoPlayer::Make(const Move& move) {
    switch (move.kind) {
        case Move::Kind::Land: return BuyLand(move.plot);
        case Move::Kind::Build: return Build(move.plot, move.what);
        case Move::Kind::Replace: return Replace(move.plot, move.what);
        case Move::Kind::Upgrade: return Upgrade(move.plot, move.what);
    }
    return false;
}

bool AutoPlayer::BuyLand(int plot) {
    auto* root = UIRoot::Instance;
    GroundItem* g = PlotAt(plot);
    if (!root->uiLandLock || !g) return false;
    root->uiLandLock->Init(plot);
    root->uiLandLock->Buy();
    return g->groundState == 2;
}

bool AutoPlayer::Build(int plot, int kind) {
    auto* root = UIRoot::Instance;
    GroundItem* g = PlotAt(plot);
    if (!root->uiBuild || !g) return false;
    root->uiBuild->Init(g);
    root->uiBuild->ClickBuyBuilding(kind);
    if (!root->openList.empty()) root->Close(root->uiBuild.Get());
    return g->buildingId == kind;
}

bool AutoPlayer::Replace(int plot, int kind) {
    auto* root = UIRoot::Instance;
    GroundItem* g = PlotAt(plot);
    if (!root->uiShop2 || !root->uiSell || !g) return false;
    root->uiShop2->Init(plot);
    root->uiShop2->Sell();
    root->uiSell->Sell();
    return g->buildingId < 0 && Build(plot, kind);
}

bool AutoPlayer::Upgrade(int plot, int row) {
    auto* root = UIRoot::Instance;
    if (!root->uiShop2 || !PlotAt(plot)) return false;
    root->uiShop2->Init(plot);
    root->uiShop2->LevelUp(row);
    root->uiShop2->Close();  // its close button, which also offers a login reward that became due
    return true;
}

}  // namespace wm
