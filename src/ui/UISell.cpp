// UISell: the sale value, the model preview and the two ways to sell.
#include "ui/UISell.h"

#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/world/Animator.h"
#include "engine/world/LayerMask.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"

namespace wm {

namespace {

// Prices a building, shows a still model of it and sells it. Init stores the plot before the
// screen opens, and Open works out sellGold, which Sell pays as it is and WatchSell pays three
// times over once the video ends. Both go through SellFor, which clears the plot before it pays.
// The layer is set node by node down the whole model, since setting it on the root alone would
// leave the children where they were.
void PutInLayer(Node* n, int layer) {
    n->SetLayer(layer);
    for (const auto& child : n->children()) PutInLayer(child.get(), layer);
}

}  // namespace

// Levels 0 to 8 give model 0, level 9 gives 1 and level 98 gives 9. Levels 99 to 108 stay at 9,
// where the division would give 10.
int UISell::PreviewModel(int buildingLevel) {
    if (buildingLevel >= 99 && buildingLevel <= 108) return 9;
    return (buildingLevel + 1) / 10;
}

void UISell::Open() {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!sellItem || !t || !data || sellItem->buildingId < 0 || sellItem->buildingId >= t->house.items_size()) {
        Log::Warning("UISell: no building to sell");
        return;
    }
    const int kind = sellItem->buildingId;
    const auto& row = t->house.items(kind);
    // Adds each reform already paid for, steps 0 up to the level but not including it. A building
    // of 1000 at level 2 with steps of 200 and 300 is worth 1500, so it sells for 750, or 2250
    // after the video.
    std::int64_t worth = row.needgold();
    for (int s = 0; s < sellItem->buildingLevel; ++s) worth += data->GetHouseReformGold(kind, s);
    // Half, exactly: a float product would round large amounts.
    sellGold = worth / 2;
    BuildPreview();
    if (textName) textName->SetText(ScreenText::Get(row.name()));
    if (textDescript) textDescript->SetText(ScreenText::Replace(kTextSellThisShopFor, ScreenText::Short(sellGold)));
    if (textDouble) textDouble->SetText(ScreenText::Short(3 * sellGold));
    if (hourseIma) {
        // The picture's number comes from the street's reform table, not from PreviewModel, and
        // stays 0 when kind or level lies outside it.
        int model = 0;
        if (const PlanMgr* plan = PlanMgr::Instance; plan && kind < int(plan->reform.size())) {
            const auto& models = plan->reform[std::size_t(kind)];
            if (sellItem->buildingLevel >= 0 && sellItem->buildingLevel < int(models.size()))
                model = models[std::size_t(sellItem->buildingLevel)];
        }
        hourseIma->sprite = "UI/Hourse/" + std::to_string(kind) + "/" + std::to_string(model);
    }
}

void UISell::BuildPreview() {
    if (!modelParent) return;
    for (const auto& child : modelParent->children()) Engine::Get().Destroy(child.get());
    const std::string base = "Building/" + std::to_string(sellItem->buildingId) + "/";
    std::string path = base + std::to_string(PreviewModel(sellItem->buildingLevel));
    // A number without a model of its own falls back to the kind's model 0; if that fails to load
    // too, the preview stays empty.
    if (!Resources::Exists(path)) path = base + "0";
    auto templ = Resources::Load<Node>(path);
    if (!templ) return;
    Node* model = node()->scene()->Instantiate(*templ, modelParent.Get());
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalEulerAngles(glm::vec3(0.0f));
    model->SetLocalScale(glm::vec3(1.0f));
    if (Animator* anim = model->GetComponentInChildren<Animator>()) anim->SetEnabled(false);
    PutInLayer(model, LayerMask::kUI);
}

void UISell::SellFor(GroundItem* plot, std::int64_t gold) {
    PlanMgr* plan = PlanMgr::Instance;
    GameData* data = GameData::Instance;
    // A plot that no longer holds a building pays nothing, so gold is never given without a
    // building to clear.
    if (!plot || !plan || !data || plot->buildingId < 0) return;
    plan->CleanBuilding(*plot);
    data->SaveMoney(MoneyType::Gold, gold, MoneySource::ShopSale);
}

void UISell::Sell() { SellFor(sellItem, sellGold); }

void UISell::WatchSell() {
    HostCall* host = HostCall::Instance;
    if (!host) return;
    // The plot and amount of this offer, whatever the screen shows when the video ends.
    Ref<UISell> self(this);
    Ref<GroundItem> plot(sellItem);
    const std::int64_t gold = 3 * sellGold;
    // The screen or the plot may be gone when the video ends. A missing screen skips the sale, and
    // SellFor turns down a missing plot.
    host->RewardVedio(
        [self, plot, gold] {
            if (UISell* s = self.Get()) s->SellFor(plot.Get(), gold);
        },
        nullptr);
}

}  // namespace wm
