// UIShop2: the four property rows, their prices and the purchases.
#include "ui/UIShop2.h"

#include <cstdio>
#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/BuildingUIController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/SideScreenHooks.h"
#include "ui/TweenClass.h"

namespace wm {

namespace {

// Shows a shop's four upgrade rows and sells the upgrades. Init picks the plot before opening,
// Open resets the bars and collects the street's shops, and UpdateShop redraws each row through
// UpdateRow. Rows 0 to 2 raise pro0, pro1 and pro2; row 3 raises buildingLevel, which in turn
// lifts the cap on the other three. LevelUp takes its price from LevelUpPrice, pays, raises the
// level, redraws, saves the plot and has the street recount.
std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

// Takes a share, not a percentage: 0.5 gives "50%" and 0.125 gives "12.5%", as the format drops
// trailing zeros.
std::string Percent(float target) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g%%", double(target * 100.0f));
    return buf;
}

// Falls back to 1, which leaves prices as the tables give them.
float CityMultiply() {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!t || !data || data->curScene < 0 || data->curScene >= t->newcity.items_size()) return 1.0f;
    return t->newcity.items(data->curScene).levelmultiply();
}

// Upgrades offered per reform level; the products with the reform level are formed in 64 bits.
int LevelLimit() {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (!t || t->levelopen.items_size() == 0) return UIShop2::kMaxPro;  // no table row: no gate below the maximum
    // Only the first row is read. With a limit of 10, a shop at reform level 2 may bring each
    // property to 10 * (2 + 1) = 30.
    return t->levelopen.items(0).levellimit();
}

void SendEvent(const std::string& action, int label) {
    if (HostCall* host = HostCall::Instance) host->TrelkSendEvent(action, std::to_string(label));
}

}  // namespace

void UIShop2::Init(int clickIndex) {
    PlanMgr* plan = PlanMgr::Instance;
    GroundItem* plot = nullptr;
    if (plan && clickIndex >= 0 && clickIndex < int(plan->grounds.size())) plot = plan->grounds[std::size_t(clickIndex)].Get();
    // Rejected before curOpenItem changes, so a bad index leaves the screen on its previous plot.
    if (!plot) {
        Log::Warning("UIShop2: no plot {} on the street", clickIndex);
        return;
    }
    curOpenItem = plot;
    OpenByRoot();
}

void UIShop2::Open() {
    // Tweens are stopped before the bars are emptied; a running one would write its own value
    // back. The redraw at the end then fills each bar from 0.
    for (auto& tween : barTweens_) tween.Kill();
    for (auto& item : items)
        if (item && item->progress) item->progress->SetFillAmount(0.0f);
    // ownList, levelArray and stateArray run in parallel, in the order of the street's plots, so
    // one index serves all three.
    ownList.clear();
    levelArray.clear();
    if (PlanMgr* plan = PlanMgr::Instance)
        for (auto& g : plan->grounds)
            if (g && g->buildingId >= 0) {
                ownList.push_back(g.Get());
                levelArray.push_back(g->buildingLevel);
            }
    stateArray.assign(ownList.size(), 0);
    playerLevel = GameData::Instance ? GameData::Instance->level : 0;
    if (effectNode)
        for (const auto& child : effectNode->children()) Engine::Get().Destroy(child.get());
    UpdateShop(true);
}

// Passes false so that a refresh keeps the model the player is looking at instead of jumping back
// to the built one.
void UIShop2::UpdateColor() {
    if (node() && node()->activeInHierarchy()) UpdateShop(false);
}

// Never below 1, because UpdateRow divides by it. A kind without reform steps therefore counts as
// fully reformed.
int UIShop2::ReformCount() const {
    const PlanMgr* plan = PlanMgr::Instance;
    if (!plan || !curOpenItem) return 1;
    const int kind = curOpenItem->buildingId;
    if (kind < 0 || kind >= int(plan->reform.size()) || plan->reform[std::size_t(kind)].empty()) return 1;
    return int(plan->reform[std::size_t(kind)].size());
}

// Gives -1 when the open plot is not among the shops collected by Open.
int UIShop2::OwnIndex() const {
    for (std::size_t i = 0; i < ownList.size(); ++i)
        if (ownList[i] == curOpenItem) return int(i);
    return -1;
}

bool UIShop2::IsMax(int index) const {
    // Without a plot every row counts as finished, so nothing can be bought.
    if (!curOpenItem) return true;
    switch (index) {
    case 0: return curOpenItem->pro0 >= kMaxPro;
    case 1: return curOpenItem->pro1 >= kMaxPro;
    case 2: return curOpenItem->pro2 >= kMaxPro;
    // Reform levels count from 0: with 5 steps, level 4 is the last, as 4 + 1 reaches 5.
    default: return curOpenItem->buildingLevel + 1 >= ReformCount();
    }
}

// The price of the next step from the row's present level. It tests neither the maximum nor the
// reform cap; LevelUpPrice does that.
std::int64_t UIShop2::Price(int index) const {
    const GameData* data = GameData::Instance;
    if (!data || !curOpenItem) return 0;
    const int kind = curOpenItem->buildingId;
    std::int64_t base = 0;
    switch (index) {
    case 0: base = data->GetHouseCapacityGold(kind, curOpenItem->pro0); break;
    case 1: base = data->GetHouseCostGold(kind, curOpenItem->pro1); break;
    case 2: base = data->GetHouseTimeGold(kind, curOpenItem->pro2); break;
    default: base = data->GetHouseReformGold(kind, curOpenItem->buildingLevel); break;
    }
    // The cast cuts the fraction off: 150 at a multiplier of 1.25 is 187.5 and costs 187.
    return std::int64_t(CityMultiply() * float(base));
}

// Returns -1 for a step that cannot be bought, which keeps a price of 0 valid. Whether the player
// has the gold is left to the caller.
std::int64_t UIShop2::LevelUpPrice(int index) const {
    if (!curOpenItem || curOpenItem->buildingId < 0 || index < 0 || index >= kRows || IsMax(index)) return -1;
    if (index < 3) {
        const int levels[3] = {curOpenItem->pro0, curOpenItem->pro1, curOpenItem->pro2};
        // With a limit of 10 at reform level 0, a property at 9 can still be raised, but at 10 it
        // is refused until the shop is reformed.
        if (levels[index] >= std::int64_t(LevelLimit()) * (std::int64_t(curOpenItem->buildingLevel) + 1)) return -1;
    }
    return Price(index);
}

void UIShop2::UpdateShop(bool updateModel) {
    if (!curOpenItem) return;
    const int own = OwnIndex();
    ScreenText::SetGrey(rightObj.Get(), gray, own == int(ownList.size()) - 1);
    ScreenText::SetGrey(leftObj.Get(), gray, own == 0);
    if (updateModel) {
        // The browsed model goes back to the one the shop has now, and the two browsing arrows
        // follow it.
        yellowCurIndex = curOpenItem->buildingLevel;
        UpdateModel();
        ScreenText::SetGrey(seeLeft.Get(), gray, yellowCurIndex == 0);
        ScreenText::SetGrey(seeRight.Get(), gray, yellowCurIndex == PlanMgr::buildingMax);
    }
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const int kind = curOpenItem->buildingId;
    if (tittle && t && kind >= 0 && kind < t->house.items_size()) tittle->SetText(ScreenText::Get(t->house.items(kind).name()));
    for (int i = 0; i < kRows && i < int(items.size()); ++i) UpdateRow(i);
}

void UIShop2::UpdateRow(int index) {
    PropertyItem* row = items[std::size_t(index)].Get();
    const GameData* data = GameData::Instance;
    if (!row || !data) return;
    GroundItem& g = *curOpenItem;
    const int kind = g.buildingId;
    // The first three levels are shown as stored; the reform level counts from 0 and is shown one
    // higher.
    const int levels[kRows] = {g.pro0, g.pro1, g.pro2, g.buildingLevel + 1};
    const int shown = levels[index];
    if (row->outText) row->outText->SetText("LV:" + std::to_string(shown));
    // At reform level 1 of 4 steps the bar stands at 2 / 4, or half.
    const float target = index < 3 ? float(shown) / float(kMaxPro) : float(g.buildingLevel + 1) / float(ReformCount());
    if (row->progressText) row->progressText->SetText(Percent(target));
    AnimateBar(index, target);

    std::string current;
    std::string next;
    switch (index) {
    case 0: {
        const float cap = data->GetHouseCapacity(kind, g.pro0);
        current = ScreenText::Place(212, Fixed(cap, 1));
        // The second text shows what the next level adds, not its total: a capacity going from 3.0
        // to 3.25 reads 0.25.
        next = ScreenText::Replace(216, Fixed(double(data->GetHouseCapacity(kind, g.pro0 + 1) - cap), 2));
        break;
    }
    case 1: {
        const std::int64_t cost = data->GetHouseCost(kind, g.pro1);
        current = ScreenText::Place(213, ScreenText::Short(cost));
        next = ScreenText::Replace(217, ScreenText::Short(data->GetHouseCost(kind, g.pro1 + 1) - cost));
        break;
    }
    case 2: {
        const float time = data->GetHouseTime(kind, g.pro2);
        current = ScreenText::Place(214, Fixed(time, 1));
        // Subtracted the other way round from the rows above, so a shorter time reads as a
        // positive gain: 5.0 down to 4.8 gives 0.2.
        next = ScreenText::Replace(218, Fixed(double(time - data->GetHouseTime(kind, g.pro2 + 1)), 1));
        break;
    }
    default:
        current = ScreenText::Get(215);
        next = ScreenText::Get(219);
        break;
    }
    if (row->capcity) row->capcity->SetText(current);

    Button* button = row->levelUp.Get();
    // Returns early, or the lines below would write a price over "Max" and show the gold icon
    // again.
    if (IsMax(index)) {
        if (row->change) row->change->SetActive(false);
        ScreenText::SetGrey(button, gray, true);
        if (row->need) row->need->SetText("Max");
        if (row->needIcon) row->needIcon->SetActive(false);
        if (row->capacityNext) row->capacityNext->SetText(ScreenText::Replace(216, "---/---"));
        return;
    }
    if (row->capacityNext) {
        row->capacityNext->node()->SetActive(true);
        row->capacityNext->SetText(next);
    }
    if (button) button->node()->SetActive(true);
    // Uses Price rather than LevelUpPrice, so a row held by the reform cap still shows its cost
    // instead of -1.
    const std::int64_t price = Price(index);
    if (row->need) row->need->SetText(ScreenText::Short(price));
    if (row->needIcon) row->needIcon->SetActive(true);
    const bool affordable = data->GetMoney(MoneyType::Gold) >= price;
    if (index < 3) {
        // The same product as in LevelUpPrice, and the two must stay equal, or the button would
        // look live for a step that LevelUp refuses. Only the cap, not a lack of gold, brings up
        // the change node.
        const std::int64_t limit = std::int64_t(LevelLimit()) * (std::int64_t(g.buildingLevel) + 1);
        ScreenText::SetGrey(button, gray, !(shown < limit && affordable));
        if (row->change) row->change->SetActive(shown >= limit);
    } else {
        ScreenText::SetGrey(button, gray, !affordable);
        if (row->change) row->change->SetActive(false);
    }
}

void UIShop2::AnimateBar(int index, float target) {
    PropertyItem* row = items[std::size_t(index)].Get();
    if (!row || !row->progress) return;
    Image* bar = row->progress.Get();
    // A refresh while the bar already heads for the same value (the periodic save) lets it run.
    if (barTweens_[std::size_t(index)].IsAlive() && barTargets_[std::size_t(index)] == target) return;
    // One tween per bar: the old one is stopped first, so two never drive the same fill. The
    // target is noted for the check above.
    barTweens_[std::size_t(index)].Kill();
    barTargets_[std::size_t(index)] = target;
    // A bar that has to go down runs up to full, drops to empty and climbs again: from 0.9 to 0.2
    // it moves 0.9 to 1, then 0 to 0.2. The second tween takes the same slot, so a later refresh
    // or Open can still stop it.
    if (bar->fillAmount() > target) {
        Ref<Image> held(bar);
        barTweens_[std::size_t(index)] = TweenClass::ImageFillAmount(bar, 1.0f, kBarSeconds, [this, held, index, target] {
            if (Image* b = held.Get()) {
                b->SetFillAmount(0.0f);
                barTweens_[std::size_t(index)] = TweenClass::ImageFillAmount(b, target, kBarSeconds, nullptr);
            }
        });
    } else {
        barTweens_[std::size_t(index)] = TweenClass::ImageFillAmount(bar, target, kBarSeconds, nullptr);
    }
}

void UIShop2::LevelUp(int index) {
    GameData* data = GameData::Instance;
    PlanMgr* plan = PlanMgr::Instance;
    // Read before anything changes, since the price follows the current level. A result of 0 or
    // more also guarantees a plot with a building and a valid row, which the code below relies on.
    const std::int64_t price = LevelUpPrice(index);
    if (!data || price < 0) return;
    // The button is only clickable when affordable; a direct call that cannot pay buys nothing.
    if (data->GetMoney(MoneyType::Gold) < price) {
        Log::Warning("UIShop2: {} gold cannot pay row {} at {}", data->GetMoney(MoneyType::Gold), index, price);
        return;
    }
    data->SaveMoney(MoneyType::Gold, -price, MoneySource::ShopUpgrade);
    GroundItem& g = *curOpenItem;
    static const char* const kEvents[3] = {"shop_capacity", "shop_consume", "shop_speed"};
    if (index < 3) {
        // A reference into the plot, so the increment changes the plot itself.
        int& level = index == 0 ? g.pro0 : index == 1 ? g.pro1 : g.pro2;
        ++level;
        UpdateShop(true);
        // Sends one more than the new level: a property going from 4 to 5 reports 6.
        SendEvent(kEvents[index], level + 1);
    } else {
        // Fired before the level goes up, so a listener that reads the plot now still finds the
        // old level.
        SideScreenHooks::shopReformed.Fire();
        ++g.buildingLevel;
        if (g.ui && g.ui->level) g.ui->level->SetText(std::to_string(g.buildingLevel + 1));
        UpdateShop(true);
        if (plan && effectNode)
            plan->GenerateEffect(plan->effectUIBuildingLevelUp.Get(), effectNode->position() - glm::vec3(0.0f, 0.7f, 0.0f),
                                 effectNode.Get(), 0.5f);
        SendEvent("shop_change", g.buildingLevel + 1);
    }
    PropertyItem* row = items.size() > std::size_t(index) ? items[std::size_t(index)].Get() : nullptr;
    if (plan && row && row->levelUp) plan->GenerateEffect(plan->effectClick.Get(), row->levelUp->node()->position(), nullptr, 1.0f);
    // Saved only after the level has changed, so the stored plot matches the gold already taken.
    data->SaveGround(g);
    // Income is counted once before and once after UpdateGuest, so the last figure is taken with
    // the guests up to date.
    if (plan) {
        (void)plan->UpdateGetSecond();
        plan->UpdateCanLevelUp();
        plan->UpdateGuest(g);
        (void)plan->UpdateGetSecond();
    }
}

}  // namespace wm
