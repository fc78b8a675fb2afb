// PackBuys: choosing a pack and pressing its buy button.
#include "app/PackBuys.h"

#include <algorithm>

#include "activities/PackStore.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "app/GreedyMoves.h"
#include "config/ProtobufMsg.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Spends spare diamonds on one store pack at a time. Gold and SmileForPlot work out what the
// player lacks and hand BuyFrom a rule for picking a pack. BuyFrom reads the packs from the labels
// beside the store's buy buttons, lets the rule choose through Choose, and only then opens the
// store, buys and closes it. A Pack without an entry means "buy nothing" all along this path.
struct Pack {
    Node* entry = nullptr;
    std::int64_t amount = 0, price = 0;
};

// The cheapest pack within `spare` holding at least `need`, else (with `orLargest`) the largest
// within `spare`; no entry when none is affordable.
template <class Packs>
Pack Choose(const Packs& packs, std::int64_t need, std::int64_t spare, bool orLargest) {
    // Both candidates are tracked in one pass. With packs of 300 for 30, 600 for 60 and 2000 for
    // 150 and 100 to spare, a need of 500 takes the 600 pack. A need of 900 is covered by none in
    // reach, so the result is again the 600 pack with `orLargest`, or no entry without it.
    Pack cover, largest;
    for (const Pack& p : packs) {
        if (p.price > spare) continue;
        if (p.amount >= need && (!cover.entry || p.price < cover.price)) cover = p;
        if (!largest.entry || p.amount > largest.amount) largest = p;
    }
    return cover.entry ? cover : orLargest ? largest : Pack{};
}

}  // namespace

template <class Pick>
bool PackBuys::BuyFrom(PackStore* store, Pick pick) {
    UIRoot* root = UIRoot::Instance;
    GameData* data = GameData::Instance;
    if (!root || !store || !data) return false;
    std::vector<Pack> packs;
    for (const auto& b : store->gridButton) {
        if (!b) continue;
        Pack p{b->node()->parent()};
        std::int32_t amount = 0, price = 0;
        // An entry with either number unreadable is left out, so the rule compares complete packs
        // only.
        if (!PackStore::ReadNumber(p.entry, "icon_power/lb_number", amount) ||
            !PackStore::ReadNumber(p.entry, "btn_buy/lb_number", price))
            continue;
        p.amount = amount;
        p.price = price;
        packs.push_back(p);
    }
    const Pack chosen = pick(packs);
    if (!chosen.entry) return false;
    // Nothing is taken from Buy itself: a lower diamond balance afterwards is what counts as a
    // purchase.
    const std::int64_t before = data->GetMoney(MoneyType::Diamond);
    root->Open(store);
    store->Buy(chosen.entry);
    store->Close();  // its close button: the notice of what was bought
    return data->GetMoney(MoneyType::Diamond) < before;
}

bool PackBuys::Gold(const Move* best, std::int64_t gold, double income, std::int64_t spareDiamonds) {
    UIRoot* root = UIRoot::Instance;
    // Income is the divisor that turns gold into seconds below, so it must be above zero.
    if (!best || !root || income <= 0.0 || spareDiamonds <= 0) return false;
    const std::int64_t missing = best->cost - gold;
    if (missing <= 0) return false;
    return BuyFrom(root->uiGiveGold.Get(), [&](const std::vector<Pack>& packs) {
        const Pack p = Choose(packs, missing, spareDiamonds, true);
        // Gold beyond what is missing saves no time and is not counted. With 5000 missing at 50 a
        // second, a pack of 8000 saves 100 s and is bought; one of 2000 saves 40 s and is not.
        const bool nearer = p.entry && double(std::min(p.amount, missing)) / income >= kSecondsNearer;
        return nearer ? p : Pack{};
    });
}

bool PackBuys::SmileForPlot(std::int64_t spareDiamonds) {
    UIRoot* root = UIRoot::Instance;
    const GameData* data = GameData::Instance;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    const PlanMgr* plan = PlanMgr::Instance;
    if (!root || !data || !tables || !plan || spareDiamonds <= 0) return false;
    // haveGround is used as the row of the next plot in the site table; past the last row there is
    // no plot left to save for.
    if (data->haveGround < 0 || data->haveGround >= tables->site.items_size()) return false;
    const auto& site = tables->site.items(data->haveGround);
    if (site.coin() != MoneyType::Smile || data->level < site.openlevel()) return false;
    const bool forSale =
        std::any_of(plan->grounds.begin(), plan->grounds.end(), [](const auto& g) { return g && g->groundState == 1; });
    const std::int64_t missing = site.number() - data->GetMoney(MoneyType::Smile);
    if (!forSale || missing <= 0) return false;
    // No fallback to the largest pack here: one that leaves the price uncovered would spend
    // diamonds without paying for the plot.
    return BuyFrom(root->uiGivePower.Get(),
                   [&](const std::vector<Pack>& packs) { return Choose(packs, missing, spareDiamonds, false); });
}

}  // namespace wm
