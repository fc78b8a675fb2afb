// AutoPlayer: answering screens, buying land and making the best-paying move.
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/CityMove.h"
#include "app/GreedyMoves.h"
#include "app/IncomeEstimate.h"
#include "app/PackBuys.h"
#include "app/RewardClaims.h"
#include "activities/RoleItem.h"
#include "activities/UIRole.h"
#include "activities/UIRoleMgr.h"
#include "activities/UITableView.h"
#include "app/GreedyMoves.h"
#include "app/IncomeEstimate.h"
#include "app/RewardClaims.h"
#include "config/ProtobufMsg.h"
#include "engine/store/PlayerPrefs.h"
#include "player/FeatureLock.h"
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
constexpr int kTierCell = UIRoleMgr::kTierCell;

// Coins of `coin` kept for a plot priced in them: the next plot only, or with `ahead` the next
// one so priced however far down the street it is (level-up diamonds are saved for the diamond
// plot to come rather than spun away before it; smile coins buy roles until a smile plot is next).
std::int64_t Reserved(int coin, bool ahead) {
    const GameData* data = GameData::Instance;
    const auto& sites = ProtobufMsg::Instance->site;
    // Rows past the plots still to buy price nothing on this street.
    int toBuy = 0;
    for (const auto& g : PlanMgr::Instance->grounds) toBuy += g && g->groundState != 2 ? 1 : 0;
    const int first = std::max(data->haveGround, 0);
    const int last = std::min({ahead ? sites.items_size() : first + 1, first + toBuy, sites.items_size()});
    for (int row = first; row < last; ++row)
        if (sites.items(row).coin() == coin) return sites.items(row).number();
    return 0;
}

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
    if (root->uiTableView && root->uiTableView->turnning) return;  // wait for the wheel to stop
    // What the game hands out is taken as soon as it waits: the gift, the day task, achievements.
    RewardClaims::TakeWaiting();
    if (BuyLandWithoutGold() || BuyRole()) {
        ++moves_;
        return;
    }
    const IncomeEstimate estimate = IncomeEstimate::OfGame();
    const std::vector<Move> moves = GreedyMoves::List(estimate);
    const std::int64_t gold = GameData::Instance->GetMoney(MoneyType::Gold);
    const double income = GreedyMoves::Income(estimate);
    const Move* best = GreedyMoves::Best(moves, gold, income);
    // Spare diamonds buy the gold or smile coins that bring a move nearer before they buy spins.
    const std::int64_t spareDiamonds =
        GameData::Instance->GetMoney(MoneyType::Diamond) - Reserved(MoneyType::Diamond, true);
    if (PackBuys::SmileForPlot(spareDiamonds) || PackBuys::Gold(best, gold, income, spareDiamonds)) {
        ++moves_;
        return;
    }
    if (SpinWheel()) return;
    const double payback = best ? GreedyMoves::Payback(*best, gold, income) : std::numeric_limits<double>::infinity();
    if (CityMove::Due(moves, gold, income, payback) && CityMove::Make()) {
        ++moves_;
        return;
    }
    // Short of the best move's price the gold is saved for it rather than spent on a worse one,
    // but for small change when the wait is long.
    if (best && best->cost <= gold) {
        if (Make(*best)) ++moves_;
    } else if (SpendSpareGold(best, gold, income)) {
        ++moves_;
    }
}

bool AutoPlayer::SpendSpareGold(const Move* saved, std::int64_t gold, double income) {
    if (saved && income > 0.0 && double(saved->cost - gold) / income <= kPatience) return false;
    const std::vector<Move> steps = GreedyMoves::ScreenSteps();
    const Move* cheapest = nullptr;
    for (const Move& step : steps)
        if (double(step.cost) <= kSpareShare * double(gold) && (!cheapest || step.cost < cheapest->cost))
            cheapest = &step;
    return cheapest && Make(*cheapest);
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
        else if (root->uiTableView && screen == root->uiTableView.Get() && root->uiTableView->turnning)
            break;  // a spin is paid when the wheel stops; its screen closes at a later think
        else if (root->uiLevelUp && screen == root->uiLevelUp.Get())
            root->uiLevelUp->Close();            // the take button: the diamonds are paid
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
        if (g && g->groundState == GroundForSale) return BuyLand(g->groundIndex);
    return false;
}

bool AutoPlayer::BuyRole() {
    auto* root = UIRoot::Instance;
    GameData* data = GameData::Instance;
    UIRole* shop = root->uiRole.Get();
    if (!shop) return false;
    const std::int64_t spare = data->GetMoney(MoneyType::Smile) - Reserved(MoneyType::Smile, false);
    // The first buyable role the shop lists that the spare smile coins pay for.
    const int count = ProtobufMsg::Instance->person.items_size();
    int pick = -1;
    for (int id = 0; id < count && pick < 0; ++id)
        if (std::find(data->roles.begin(), data->roles.end(), id) == data->roles.end() && UIRole::GetHasAlready(id) &&
            UIRole::Price(id) <= spare)
            pick = id;
    if (pick < 0) return false;
    root->Open(root->uiRole);
    for (const auto& child : shop->grid->children()) {
        RoleItem* row = child->GetComponent<RoleItem>();
        if (row && row->id == pick) {
            shop->ClickBuyRole(row);
            break;
        }
    }
    if (shop->node()->activeSelf()) root->Close(shop);
    return std::find(data->roles.begin(), data->roles.end(), pick) != data->roles.end();
}

bool AutoPlayer::SpinWheel() {
    auto* root = UIRoot::Instance;
    GameData* data = GameData::Instance;
    UITableView* wheel = root->uiTableView.Get();
    if (!wheel || data->Lock(FeatureLock::LuckRandom) || wheel->turnning) return false;
    const bool stored = PlayerPrefs::GetInt("TurnTimes", 0) > 0;
    // Diamonds buy a spin only when no plot to come needs them; a stored spin is always used.
    const bool paid =
        !stored && data->GetMoney(MoneyType::Diamond) - Reserved(MoneyType::Diamond, true) >= wheel->diamondNeed;
    if (!stored && !paid) return false;
    root->Open(root->uiTableView);
    if (stored) {
        wheel->WatchTween();
    } else {
        wheel->SmileTurn();
        if (wheel->turnning) ++moves_;  // bought with diamonds
    }
    // The screen stays open while the wheel turns; a later think closes it once it has paid.
    return wheel->turnning;
}

bool AutoPlayer::RaiseTier() {
    auto* root = UIRoot::Instance;
    UIRoleMgr* book = root->uiRoleMgr.Get();
    GameData* data = GameData::Instance;
    if (!book) return false;
    const int before = data->roleType;
    root->Open(root->uiRoleMgr);
    book->Role();
    book->RoleLevelUp(kTierCell);
    root->Close(book);
    return data->roleType > before;
}

bool AutoPlayer::Make(const Move& move) {
    switch (move.kind) {
        case Move::Kind::Land:
            return BuyLand(move.plot);
        case Move::Kind::Build:
            return Build(move.plot, move.what);
        case Move::Kind::Replace:
            return Replace(move.plot, move.what);
        case Move::Kind::Upgrade:
            return Upgrade(move.plot, move.what);
        case Move::Kind::Tier:
            return RaiseTier();
    }
    return false;
}

bool AutoPlayer::BuyLand(int plot) {
    auto* root = UIRoot::Instance;
    GroundItem* g = PlotAt(plot);
    if (!root->uiLandLock || !g) return false;
    root->uiLandLock->Init(plot);
    root->uiLandLock->Buy();
    return g->groundState == GroundOwned;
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
