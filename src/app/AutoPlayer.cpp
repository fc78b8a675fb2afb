// AutoPlayer: greedy land, shops and upgrades.
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdint>

#include "config/ProtobufMsg.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UIRoot.h"
#include "ui/UIShop2.h"

namespace wm {

namespace {
constexpr int kMaxClosesPerThink = 8;
}  // namespace

void AutoPlayer::Update(float dt) {
    wait_ -= dt;
    if (wait_ > 0.0f) return;
    wait_ = kThinkPeriod;
    auto* root = UIRoot::Instance;
    if (!root || !PlanMgr::Instance || !GameData::Instance || !ProtobufMsg::Instance) return;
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
        else
            root->Close(screen);
    }
    if (BuyLand() || Build() || Upgrade()) ++moves_;
}

bool AutoPlayer::BuyLand() {
    auto* plan = PlanMgr::Instance;
    auto* data = GameData::Instance;
    const auto& sites = ProtobufMsg::Instance->site;
    auto* root = UIRoot::Instance;
    if (!root->uiLandLock || data->haveGround < 0 || data->haveGround >= sites.items_size()) return false;
    const auto& site = sites.items(data->haveGround);
    if (data->level < site.openlevel() || !data->GetMoneyEnough(std::clamp(site.coin(), 0, 2), site.number()))
        return false;
    for (auto& g : plan->grounds)
        if (g && g->groundState == 1) {
            root->uiLandLock->Init(g->groundIndex);
            root->uiLandLock->Buy();
            return g->groundState == 2;
        }
    return false;
}

bool AutoPlayer::Build() {
    auto* plan = PlanMgr::Instance;
    auto* data = GameData::Instance;
    const auto& houses = ProtobufMsg::Instance->house;
    auto* root = UIRoot::Instance;
    if (!root->uiBuild) return false;
    GroundItem* empty = nullptr;
    for (auto& g : plan->grounds)
        if (g && g->groundState == 2 && g->buildingId < 0) {
            empty = g.Get();
            break;
        }
    if (!empty) return false;
    const int newest = PlayerPrefs::GetInt("Shop_last", 0) + 1;
    int best = -1;
    for (int id = 0; id < houses.items_size() && id <= newest; ++id)
        if (data->GetMoneyEnough(Gold, houses.items(id).needgold()) && plan->canBuild(id) &&
            (best < 0 || houses.items(id).needgold() > houses.items(best).needgold()))
            best = id;
    if (best < 0) return false;
    root->uiBuild->Init(empty);
    root->uiBuild->ClickBuyBuilding(best);
    if (!root->openList.empty()) root->Close(root->uiBuild.Get());
    return empty->buildingId == best;
}

bool AutoPlayer::Upgrade() {
    auto* plan = PlanMgr::Instance;
    auto* data = GameData::Instance;
    auto* root = UIRoot::Instance;
    if (!root->uiShop2) return false;
    int bestPlot = -1, bestRow = -1;
    std::int64_t bestPrice = 0;
    for (auto& g : plan->grounds) {
        if (!g || g->buildingId < 0) continue;
        root->uiShop2->curOpenItem = g.Get();
        for (int row = 0; row < 4; ++row) {
            const std::int64_t price = root->uiShop2->LevelUpPrice(row);
            if (price >= 0 && data->GetMoneyEnough(Gold, price) && (bestRow < 0 || price < bestPrice)) {
                bestPlot = g->groundIndex;
                bestRow = row;
                bestPrice = price;
            }
        }
    }
    if (bestRow < 0) return false;
    root->uiShop2->Init(bestPlot);
    root->uiShop2->LevelUp(bestRow);
    root->Close(root->uiShop2.Get());
    return true;
}

}  // namespace wm
