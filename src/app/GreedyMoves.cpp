// GreedyMoves: the moves of land, shops and upgrades, priced as the screens price them.
#include "app/GreedyMoves.h"

#include <algorithm>
#include <limits>

#include "activities/UIRoleMgr.h"
#include "config/ProtobufMsg.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIRoot.h"
#include "ui/UIShop2.h"

namespace wm {

namespace {

constexpr int kUpgradeRows = 3;  // capacity, consumption, speed; row 3 is the reform
constexpr int kReformRow = 3;

struct Street {
    std::vector<ShopPlan> shops;      // one per built plot, in plot order
    std::vector<GroundItem*> plotOf;  // plot of each shop
    GroundItem* empty = nullptr;      // first owned plot without a building
    GroundItem* forSale = nullptr;
};

Street ReadStreet(const PlanMgr& plan) {
    Street street;
    for (const auto& ref : plan.grounds) {
        const GroundItem* g = ref.Get();
        if (!g) continue;
        if (g->buildingId >= 0) {
            street.shops.push_back({g->buildingId, g->pro0, g->pro1, g->pro2});
            street.plotOf.push_back(ref.Get());
        } else if (g->groundState == GroundOwned && !street.empty) {
            street.empty = ref.Get();
        } else if (g->groundState == GroundForSale && !street.forSale) {
            street.forSale = ref.Get();
        }
    }
    return street;
}

// Kinds the build screen would take now: in order of first building, and below their limit.
std::vector<int> BuildableKinds(const PlanMgr& plan, const ProtobufMsg& t) {
    std::vector<int> kinds;
    const int newest = SaveRecords::GetInt("Shop_last") + 1;
    for (int id = 0; id < t.house.items_size() && id <= newest; ++id)
        if (plan.canBuild(id)) kinds.push_back(id);
    return kinds;
}

// The gold a second `shops` gain over `base` once `change` is applied to a copy.
template <class Change>
double Gain(const IncomeEstimate& estimate, const std::vector<ShopPlan>& shops, double base, Change change) {
    std::vector<ShopPlan> next = shops;
    change(next);
    return estimate.PerSecond(next) - base;
}

int& Counter(ShopPlan& shop, int row) { return row == 0 ? shop.pro0 : row == 1 ? shop.pro1 : shop.pro2; }
int Counter(const ShopPlan& shop, int row) { return row == 0 ? shop.pro0 : row == 1 ? shop.pro1 : shop.pro2; }

// Sale value of a plot's building, as the sell screen pays it.
std::int64_t SaleValue(const GroundItem& g, const GameData& data, const ProtobufMsg& t) {
    std::int64_t worth = t.house.items(g.buildingId).needgold();
    for (int s = 0; s < g.buildingLevel; ++s) worth += data.GetHouseReformGold(g.buildingId, s);
    return worth / 2;
}

int& Counter(GroundItem& g, int row) { return row == 0 ? g.pro0 : row == 1 ? g.pro1 : g.pro2; }

// What the screen would ask for the step after the next one of `row` on plot `g`, with the reform
// it waits for when the reform gate holds it back (`reform`, -1 when none is left); -1 past the
// last step. The plot's counter is raised only for the question.
std::int64_t SecondStepPrice(UIShop2& shop, GroundItem& g, int row, std::int64_t reform) {
    ++Counter(g, row);
    std::int64_t price = shop.LevelUpPrice(row);
    if (price < 0 && !shop.IsMax(row) && reform >= 0) price = reform + shop.Price(row);
    --Counter(g, row);
    return price;
}

void AddUpgrades(std::vector<Move>& moves, const IncomeEstimate& estimate, const Street& street, double base,
                 const ProtobufMsg& t, UIShop2& shop) {
    const int limitPerReform = t.levelopen.items_size() > 0 ? t.levelopen.items(0).levellimit() : 0;
    // The screen prices whatever plot it holds; it is handed back its own when done.
    GroundItem* const shown = shop.curOpenItem;
    for (std::size_t i = 0; i < street.shops.size(); ++i) {
        GroundItem* g = street.plotOf[i];
        shop.curOpenItem = g;
        const std::int64_t limit = std::int64_t(limitPerReform) * (std::int64_t(g->buildingLevel) + 1);
        const std::int64_t reform = shop.LevelUpPrice(kReformRow);
        for (int row = 0; row < kUpgradeRows; ++row) {
            if (shop.IsMax(row)) continue;
            const std::int64_t price = shop.LevelUpPrice(row);
            double gain = Gain(estimate, street.shops, base, [&](std::vector<ShopPlan>& s) { ++Counter(s[i], row); });
            if (gain <= 0.0 && price >= 0) {
                // Half a seat seats no one: such a step is worth what the step after it brings,
                // and is priced together with it (and the reform between them, if any).
                const std::int64_t next = SecondStepPrice(shop, *g, row, reform);
                if (next < 0) continue;
                gain = Gain(estimate, street.shops, base, [&](std::vector<ShopPlan>& s) { Counter(s[i], row) += 2; });
                if (gain > 0.0) moves.push_back({Move::Kind::Upgrade, g->groundIndex, row, price + next, gain});
                continue;
            }
            if (gain <= 0.0) continue;
            if (price >= 0)
                moves.push_back({Move::Kind::Upgrade, g->groundIndex, row, price, gain});
            else if (reform >= 0 && Counter(street.shops[i], row) >= limit)
                moves.push_back({Move::Kind::Upgrade, g->groundIndex, kReformRow, reform + shop.Price(row), gain});
        }
    }
    shop.curOpenItem = shown;
}

// The next customer tier at the role book's price: each burst brings its GuestNumProperty more.
void AddTier(std::vector<Move>& moves, const IncomeEstimate& estimate, const Street& street, double base,
             const ProtobufMsg& t, const GameData& data, UIRoleMgr& book) {
    book.RefreshMultiply();
    const std::int64_t price = book.TierPrice();
    if (price < 0 || data.roleType < 0 || data.roleType >= t.guestnum.items_size()) return;
    const int now = data.GetPeopleNum();
    const int more = t.guestnum.items(data.roleType).guestnumproperty();
    if (now <= 0 || more <= 0) return;
    IncomeEstimate bigger = estimate;
    bigger.arrivals *= double(now + more) / double(now);
    const double gain = bigger.PerSecond(street.shops) - base;
    if (gain > 0.0) moves.push_back({Move::Kind::Tier, -1, data.roleType, std::max<std::int64_t>(price, 1), gain});
}

}  // namespace

std::vector<Move> GreedyMoves::List(const IncomeEstimate& estimate) {
    std::vector<Move> moves;
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    const PlanMgr* plan = PlanMgr::Instance;
    UIRoot* root = UIRoot::Instance;
    if (!t || !data || !plan || !root || !root->uiShop2) return moves;
    const Street street = ReadStreet(*plan);
    const double base = estimate.PerSecond(street.shops);
    const std::vector<int> kinds = BuildableKinds(*plan, *t);

    // A new shop, on the empty plot or on the plot for sale once bought.
    const auto& sites = t->site;
    const bool landOffered = street.forSale && data->haveGround >= 0 && data->haveGround < sites.items_size() &&
                             sites.items(data->haveGround).coin() == MoneyType::Gold &&
                             data->level >= sites.items(data->haveGround).openlevel();
    for (int kind : kinds) {
        const double gain = Gain(estimate, street.shops, base, [kind](std::vector<ShopPlan>& s) {
            s.push_back({kind, 0, 0, 0});
        });
        if (gain <= 0.0) continue;
        const std::int64_t price = t->house.items(kind).needgold();
        if (street.empty) moves.push_back({Move::Kind::Build, street.empty->groundIndex, kind, price, gain});
        if (landOffered)
            moves.push_back({Move::Kind::Land, street.forSale->groundIndex, kind,
                             sites.items(data->haveGround).number() + price, gain});
    }

    // A better kind in place of a standing shop: its upgrades are lost, half its worth comes back.
    for (std::size_t i = 0; i < street.shops.size(); ++i) {
        const GroundItem& g = *street.plotOf[i];
        const std::int64_t back = SaleValue(g, *data, *t);
        for (int kind : kinds) {
            if (kind <= g.buildingId) continue;
            const double gain = Gain(estimate, street.shops, base, [&](std::vector<ShopPlan>& s) {
                s[i] = {kind, 0, 0, 0};
            });
            if (gain <= 0.0) continue;
            const std::int64_t cost = std::max<std::int64_t>(t->house.items(kind).needgold() - back, 1);
            moves.push_back({Move::Kind::Replace, g.groundIndex, kind, cost, gain});
        }
    }

    AddUpgrades(moves, estimate, street, base, *t, *root->uiShop2);
    if (root->uiRoleMgr) AddTier(moves, estimate, street, base, *t, *data, *root->uiRoleMgr);
    return moves;
}

std::vector<Move> GreedyMoves::ScreenSteps() {
    std::vector<Move> steps;
    const PlanMgr* plan = PlanMgr::Instance;
    UIRoot* root = UIRoot::Instance;
    if (!plan || !root || !root->uiShop2) return steps;
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!t || !data) return steps;
    const std::vector<int> kinds = BuildableKinds(*plan, *t);
    UIShop2& shop = *root->uiShop2;
    GroundItem* const shown = shop.curOpenItem;
    for (const auto& ref : plan->grounds) {
        GroundItem* g = ref.Get();
        if (!g || g->buildingId < 0) continue;
        shop.curOpenItem = g;
        for (int row = 0; row < UIShop2::kRows; ++row) {
            const std::int64_t price = shop.LevelUpPrice(row);
            if (price >= 0) steps.push_back({Move::Kind::Upgrade, g->groundIndex, row, price, 0.0});
        }
        // The newest kind the build screen offers in place of an older one, half its worth back.
        if (!kinds.empty() && kinds.back() > g->buildingId) {
            const std::int64_t cost =
                std::max<std::int64_t>(t->house.items(kinds.back()).needgold() - SaleValue(*g, *data, *t), 1);
            steps.push_back({Move::Kind::Replace, g->groundIndex, kinds.back(), cost, 0.0});
        }
    }
    shop.curOpenItem = shown;
    return steps;
}

double GreedyMoves::Income(const IncomeEstimate& estimate) {
    return PlanMgr::Instance ? estimate.PerSecond(ReadStreet(*PlanMgr::Instance).shops) : 0.0;
}

const Move* GreedyMoves::Best(const std::vector<Move>& moves, std::int64_t gold, double income) {
    const Move* best = nullptr;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const Move& m : moves) {
        if (m.gain <= 0.0) continue;
        const double score = Payback(m, gold, income);
        if (score < bestScore) {
            bestScore = score;
            best = &m;
        }
    }
    return best;
}

double GreedyMoves::Payback(const Move& m, std::int64_t gold, double income) {
    if (m.gain <= 0.0) return std::numeric_limits<double>::infinity();
    const double missing = double(std::max<std::int64_t>(m.cost - gold, 0));
    const double wait = missing <= 0.0 ? 0.0
                        : income > 0.0  ? missing / income
                                        : std::numeric_limits<double>::infinity();
    return wait + double(m.cost) / m.gain;
}

}  // namespace wm
