// PlanMgr: plots and buildings: building, swapping and selling, overlays, lock views, slots,
// reform markers, move handles and the construction hint.
#include <algorithm>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"
#include "player/GameData.h"
#include "street/BuildingUIController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "street/StreetNotices.h"
#include "street/UIBuildingLock.h"

namespace wm {

namespace {

constexpr int kLockFeatureLevelNotification = 9;

// Does nothing for a null node or one already in the wanted state, so the update methods below can
// call it repeatedly without needless SetActive calls.
void Show(const Ref<Node>& n, bool shown) {
    if (n && n->activeSelf() != shown) n->SetActive(shown);
}

bool Shown(const Ref<Node>& n) { return n && n->activeSelf(); }

void ParentAtOrigin(Node* child, Node* parent) {
    if (!child || !parent) return;
    if (child->parent() != parent) child->SetParent(parent, false);
    child->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace

// The reform table counts models from 1 and the resource paths from 0: an entry of 3 for building
// 2 gives "Building/2/2". An id or level outside the table keeps model 0, and so does a path that
// does not exist.
std::string PlanMgr::BuildingModelPath(const GroundItem& item) const {
    int model = 0;
    if (item.buildingId >= 0 && item.buildingId < int(reform.size())) {
        const auto& models = reform[item.buildingId];
        if (item.buildingLevel >= 0 && item.buildingLevel < int(models.size()))
            model = std::clamp(models[item.buildingLevel] - 1, 0, buildingMax);
    }
    std::string base = "Building/" + std::to_string(item.buildingId) + "/";
    std::string path = base + std::to_string(model);
    return Resources::Exists(path) ? path : base + "0";
}

// Has two paths. Without a building object it creates the building, its overlay and, unless
// loading, its saved records. With one it only swaps the mesh. The caller sets buildingId and
// buildingLevel beforehand, because the model path is read from them.
void PlanMgr::GenerateBuilding(GroundItem& item, bool isLoading) {
    auto templ = Resources::Load<Node>(BuildingModelPath(item));
    if (!templ) {
        Log::Error("PlanMgr: no model for building {} on plot {}", item.buildingId, item.groundIndex);
        return;
    }
    auto* data = GameData::Instance;
    if (!item.buildingObj) {
        Node* building = item.node()->scene()->Instantiate(*templ, item.node());
        building->SetLocalPosition(glm::vec3(0.0f));
        item.buildingObj = building;
        item.anim.Reset();
        // The move handle hangs under the building so that it travels with it; CleanBuilding must
        // take it back before destroying the building.
        ParentAtOrigin(item.moveObj.Get(), building);
        Show(item.moveObj, moveSwitch);
        item.SetState(GroundOwned);
        item.UpdateLittleObj();
        if (!isLoading && data) {
            // The id is assigned before SaveGround, so the plot handed over for saving already
            // carries it. Loading skips this block and thereby keeps the plot's existing uuid.
            item.uuid = data->uuid;
            data->Saveuuid();
            data->SaveGround(item);
            data->SaveBuildingsBuild(item.buildingId);
            GenerateEffect(effectBuildingChanged.Get(), item.node()->position(), nullptr, 1.0f);
        }
        UpdateGroundType();
        // The overlay has to exist before UpdateOpenLevel, UpdateCanLevelUp and UpdateGuest run,
        // since all three pass over a plot without ui.
        GenerateUIBuilding(item);
        UpdateOpenLevel();
    } else {
        // A new reform level that changes the model keeps the object and swaps its mesh.
        auto* to = item.buildingObj->GetComponent<MeshRenderer>();
        auto* from = templ->GetComponent<MeshRenderer>();
        if (to && from) {
            to->mesh = from->mesh;
            to->materials = from->materials;
        }
        item.buildingObj->SetLocalPosition(glm::vec3(0.0f));
        item.UpdateLittleObj();
    }
    UpdateGetSecond();
    UpdateCanLevelUp();
    UpdateGuest(item);
    UpdateLockUI();
}

// Each call instantiates a new overlay and overwrites item.ui, so it belongs only where the plot
// has none, as in the first-build path of GenerateBuilding.
void PlanMgr::GenerateUIBuilding(GroundItem& item) {
    if (!levelItem) return;
    Node* parent = levelNote ? levelNote.Get() : node();
    Node* overlay = node()->scene()->Instantiate(*levelItem, parent);
    overlay->SetLocalScale(glm::vec3(1.0f));
    overlay->SetActive(true);
    auto* ui = overlay->GetComponent<BuildingUIController>();
    if (!ui) ui = overlay->AddComponent<BuildingUIController>();
    item.ui = ui;
    Show(ui->saleObj, false);

    // Creates seats for the building's maximum capacity at once. UpdateGuest later shows just
    // those the current capacity allows, so a capacity upgrade needs no new nodes.
    int cap = GameData::Instance ? int(GameData::Instance->GetMaxCap(item.buildingId)) : 0;
    Node* slotTemplate = StreetNotices::GuestSlotTemplate();
    Node* grid = ui->peoplesGrid ? ui->peoplesGrid.Get() : overlay;
    for (int i = 0; i < cap && slotTemplate; ++i) {
        Node* slot = node()->scene()->Instantiate(*slotTemplate, grid);
        slot->SetLocalScale(glm::vec3(1.0f));
        slot->SetLocalPosition(BuildingUIController::SeatPosition(i, cap));
        slot->SetActive(true);
        // The two lists run in parallel: peoplesBg[i] is the seat and peoples[i] its first child,
        // which UpdateGuest shows when the seat is taken. The slot template therefore needs at
        // least one child.
        ui->peoplesBg.emplace_back(slot);
        ui->peoples.emplace_back(slot->GetChild(0));
    }
    // Levels are stored from 0 and shown from 1.
    if (ui->level) ui->level->SetText(std::to_string(item.buildingLevel + 1));
    if (ui->click) {
        Ref<GroundItem> plot(&item);
        ui->click->onClick.AddListener([plot] {
            if (plot) plot->Click();
        });
    }
    if (ui->sale) ui->sale->SetFillAmount(0.0f);
}

// Leaves lockBuilding unset when there is no template, which is why UpdateLockUI tests it again
// after calling this.
void PlanMgr::GenerateUILock(GroundItem& item) {
    if (!uiBuildingLock) return;
    Node* parent = levelNote ? levelNote.Get() : node();
    Node* overlay = node()->scene()->Instantiate(*uiBuildingLock, parent);
    overlay->SetLocalScale(glm::vec3(0.6f));
    auto* lock = overlay->GetComponent<UIBuildingLock>();
    if (!lock) lock = overlay->AddComponent<UIBuildingLock>();
    item.lockBuilding = lock;
    lock->Init(&item);
}

// Brings each plot's lock view in line with the player's level and money. The SITE row comes from
// haveGround, not from the plot's own index, so all plots on sale are measured against the same
// row.
void PlanMgr::UpdateLockUI() {
    auto* tables = ProtobufMsg::Instance;
    auto* data = GameData::Instance;
    for (auto& ref : grounds) {
        GroundItem* g = ref.Get();
        if (!g) continue;
        if (g->groundState == GroundForSale && tables && data) {
            if (data->haveGround < 0 || data->haveGround >= tables->site.items_size()) {
                Log::Warning("PlanMgr: no SITE row {} for the plot on sale", data->haveGround);
                continue;
            }
            const auto& site = tables->site.items(data->haveGround);
            if (!g->lockBuilding) GenerateUILock(*g);
            if (!g->lockBuilding) continue;
            // With an openlevel of 5, a player at level 4 gets Init again, while level 5 goes on
            // to the price test. Money equal to the price is enough for OnAnimator.
            if (data->level < site.openlevel()) {
                g->lockBuilding->Init(g);
            } else {
                g->lockBuilding->Unable();
                if (data->GetMoney(site.coin()) >= site.number())
                    g->lockBuilding->OnAnimator();
                else
                    g->lockBuilding->OffAnimator();
            }
        } else if (g->groundState != GroundForSale && g->lockBuilding) {
            // A plot that is no longer for sale keeps its lock node with both effects switched
            // off; CleanBuilding destroys it.
            g->lockBuilding->Unable();
            g->lockBuilding->OffAnimator();
        }
    }
}

// Rebuilds the index from scratch, so it must run after a buildingId changes or GetBuildingTypeNum
// and canBuild count the old street. Types without a plot get no entry.
void PlanMgr::UpdateGroundType() {
    groundType.clear();
    for (auto& g : grounds)
        if (g && g->buildingId >= 0) groundType[g->buildingId].push_back(g);
}

// Turns the plot back into an owned, empty one: view nodes go first, then the fields are reset,
// and only then is the plot saved.
void PlanMgr::CleanBuilding(GroundItem& item) {
    // The move handle is a child of the building, so it returns to the plot first; otherwise it
    // would be destroyed along with the building.
    ParentAtOrigin(item.moveObj.Get(), item.node());
    if (item.buildingObj) {
        item.buildingObj->SetActive(false);
        Engine::Get().Destroy(item.buildingObj.Get());
    }
    if (item.ui) {
        item.ui->node()->SetActive(false);
        Engine::Get().Destroy(item.ui->node());
    }
    if (item.lockBuilding) Engine::Get().Destroy(item.lockBuilding->node());
    Show(item.saleObj, false);
    // An empty buildingObj is what sends the next GenerateBuilding down its first-build path, and
    // an empty lockBuilding lets UpdateLockUI create a new one.
    item.buildingObj.Reset();
    item.ui.Reset();
    item.lockBuilding.Reset();
    item.anim.Reset();

    item.pro0 = item.pro1 = item.pro2 = 0;
    item.groundState = GroundOwned;
    // An id of -1 marks an empty plot; the counts, the guest update and the marker methods all
    // skip negative ids.
    item.buildingId = -1;
    item.uuid = -1;
    item.buildingLevel = 0;
    item.SetState(GroundOwned);
    item.guest = item.guestReally = 0;
    item.couldClick = item.isDouble = false;
    item.UpdateLittleObj();

    // Saved after the reset so that the record describes the empty plot, not the building just
    // removed.
    if (auto* data = GameData::Instance) data->SaveGround(item);
    StreetNotices::buildingCleared.Fire(item);
    UpdateGetSecond();
    UpdateGroundType();
}

// Reads the groundType index and is only as fresh as the last UpdateGroundType. Using find keeps
// the lookup from inserting an empty entry.
int PlanMgr::GetBuildingTypeNum(int type) const {
    auto it = groundType.find(type);
    return it == groundType.end() ? 0 : int(it->second.size());
}

// Counts the plots directly, so unlike GetBuildingTypeNum it does not depend on the index.
int PlanMgr::GetBuildingTypeAllNum() const {
    int n = 0;
    for (const auto& g : grounds)
        if (g && g->buildingId >= 0) ++n;
    return n;
}

// gameMission picks the entry of buildvalue that caps this type. With "1_2_4" and gameMission 1
// the cap is 2: one standing building allows another, two do not. An unknown id or missing entry
// refuses the build.
bool PlanMgr::canBuild(int buildingId) const {
    auto* tables = ProtobufMsg::Instance;
    if (!tables || buildingId < 0 || buildingId >= tables->house.items_size()) return false;
    auto limits = EasyCode::GetInts(tables->house.items(buildingId).buildvalue(), '_');
    if (gameMission < 0 || gameMission >= int(limits.size())) {
        Log::Warning("PlanMgr: BuildValue of building {} has no entry {}", buildingId, gameMission);
        return false;
    }
    return GetBuildingTypeNum(buildingId) < limits[gameMission];
}

void PlanMgr::UpdateGuest(GroundItem& item) {
    if (item.buildingId < 0 || !item.ui) return;
    int cap = GameData::Instance ? int(GameData::Instance->GetHouseCapacity(item.buildingId, item.pro0)) : 0;
    auto& ui = *item.ui;
    for (int i = 0; i < int(ui.peoplesBg.size()); ++i) {
        // With 5 seats created, cap 3 and guestReally 2, seats 0 to 2 show, figures 0 and 1 show,
        // and seats 3 and 4 are hidden.
        Show(ui.peoplesBg[i], i < cap);
        // The seats in use now are laid out as a block of their own, centred over the shop.
        if (Node* seat = ui.peoplesBg[i].Get(); seat && i < cap)
            seat->SetLocalPosition(BuildingUIController::SeatPosition(i, cap));
        if (i < cap && i < int(ui.peoples.size())) Show(ui.peoples[i], i < item.guestReally);
    }
}

// Applies the player's openLevel setting to all built plots: 1 shows the level badge and its
// number, any other value hides them.
void PlanMgr::UpdateOpenLevel() {
    const bool levelShown = GameData::Instance && GameData::Instance->openLevel == 1;
    for (auto& ref : grounds) {
        GroundItem* g = ref.Get();
        if (!g || g->buildingId < 0 || !g->ui) continue;
        auto& ui = *g->ui;
        if (levelShown) {
            if (ui.backLevel) {
                Show(Ref<Node>(ui.backLevel->node()), true);
                ui.backLevel->SetEnabled(true);
            }
            if (ui.level) ui.level->SetEnabled(true);
            continue;
        }
        if (ui.backLevel) Show(Ref<Node>(ui.backLevel->node()), false);
        if (ui.level) ui.level->SetEnabled(false);
        // The badge background also backs the sale view, so after hiding it this brings it back
        // for a plot with couldClick or isDouble set. The number stays disabled, and during the
        // all-shop double nothing is brought back.
        if (!allDouble && (g->couldClick || g->isDouble)) {
            if (ui.backLevel) {
                Show(Ref<Node>(ui.backLevel->node()), true);
                ui.backLevel->SetEnabled(true);
            }
            if (ui.sale) Show(Ref<Node>(ui.sale->node()), true);
        }
    }
}

// Counts how many reform steps in a row the gold covers, comparing it with the running total.
// Prices 100, 200, 400 and 350 gold give totals 100, 300, 700, so the result is 2. Missing data or
// an id without prices gives 0.
int PlanMgr::GetCanLevelNum(const GroundItem& item) const {
    if (item.buildingId < 0 || item.buildingId >= int(reformGoldStatic.size()) || !GameData::Instance) return 0;
    const std::int64_t gold = GameData::Instance->GetMoney(Gold);
    const auto& prices = reformGoldStatic[item.buildingId];
    std::int64_t sum = 0;
    int i = 0;
    // Stops at levelUpNum steps or at the highest level: with buildingMax 9, level 8 has one step
    // left and level 9 none. This bound also keeps the index inside the price array.
    while (i < levelUpNum && item.buildingLevel + i < buildingMax) {
        const std::int64_t price = prices[item.buildingLevel + i];
        // The total sticks at INT64_MAX, because signed overflow is undefined and could make a
        // huge sum look affordable.
        sum = price > INT64_MAX - sum ? INT64_MAX : sum + price;
        if (gold < sum) break;
        ++i;
    }
    return i;
}

namespace {

void ShowMarkers(BuildingUIController& ui, int count) {
    for (int i = 0; i < int(ui.canLevelUp.size()); ++i) Show(ui.canLevelUp[i], i < count);
}

// ShowMarkers fills from index 0, so the first marker alone tells whether the plot shows any.
bool FirstMarkerShown(const GroundItem& g) { return g.ui && !g.ui->canLevelUp.empty() && Shown(g.ui->canLevelUp[0]); }

}  // namespace

// While Lock returns false for this feature, the markers stay as they are and only the idle hint
// is armed. Otherwise each built plot with an overlay is refreshed, and a count of 0 hides its
// markers.
void PlanMgr::UpdateCanLevelUp() {
    if (GameData::Instance && !GameData::Instance->Lock(kLockFeatureLevelNotification)) {
        ArmIdleHint();
        return;
    }
    for (auto& g : grounds)
        if (g && g->buildingId >= 0 && g->ui) ShowMarkers(*g->ui, GetCanLevelNum(*g));
}

// Refreshes only plots that already show markers. It can lower the count or hide them when gold
// runs short, but does not mark a new plot.
void PlanMgr::UpdateLevelShow() {
    for (auto& g : grounds)
        if (g && g->buildingId >= 0 && FirstMarkerShown(*g)) ShowMarkers(*g->ui, GetCanLevelNum(*g));
}

// Marks a single affordable plot. One that is already marked is refreshed in preference to a new
// pick, so repeated calls do not spread markers over the street.
void PlanMgr::RandomCanLevelShow() {
    std::vector<GroundItem*> affordable;
    for (auto& g : grounds)
        if (g && g->buildingId >= 0 && g->ui && GetCanLevelNum(*g) > 0) affordable.push_back(g.Get());
    if (affordable.empty()) {
        ArmIdleHint();
        return;
    }
    for (GroundItem* g : affordable)
        if (FirstMarkerShown(*g)) {
            ShowMarkers(*g->ui, GetCanLevelNum(*g));
            ArmIdleHint();
            return;
        }
    // The list cannot be empty here, so there is an index to draw. A fresh pick does not arm the
    // idle hint; ClickHidden does that when it takes the markers down.
    GroundItem* pick = affordable[Engine::Get().random.Range(0, int(affordable.size()))];
    ShowMarkers(*pick->ui, GetCanLevelNum(*pick));
}

// Arms the idle hint only if markers were really showing, so calls for unmarked plots have no
// effect.
void PlanMgr::ClickHidden(GroundItem& item) {
    if (!FirstMarkerShown(item)) return;
    ShowMarkers(*item.ui, 0);
    ArmIdleHint();
}

// Puts each move handle where it belongs: under the building and visible in move mode, or under
// the bare plot and hidden. With reset set it then also asks for the move switch to be toggled.
void PlanMgr::UpdateMoveState(bool reset) {
    if (!moveSwitch) ShowMoveTarget(nullptr);
    for (auto& g : grounds) {
        if (!g || !g->moveObj) continue;
        if (g->buildingObj) {
            ParentAtOrigin(g->moveObj.Get(), g->buildingObj.Get());
            Show(g->moveObj, moveSwitch);
        } else {
            ParentAtOrigin(g->moveObj.Get(), g->node());
            Show(g->moveObj, false);
        }
    }
    if (!reset) return;
    if (!StreetNotices::ToggleMoveSwitch()) {
        // No HUD (tests, tools): turn move mode off the way its switch would.
        moveSwitch = false;
        // Passing false ends the recursion after one level; this second pass hides the handles and
        // the target mark now that moveSwitch is off.
        UpdateMoveState(false);
    }
}

// Decides once for the whole street: a single house row within the player's gold is enough, so the
// search stops at the first. Without tables or player data the effect is hidden on all owned
// plots.
void PlanMgr::UpdateWoodEffect() {
    auto* tables = ProtobufMsg::Instance;
    auto* data = GameData::Instance;
    bool affordable = false;
    if (tables && data)
        for (const auto& row : tables->house.items())
            if (row.needgold() <= data->GetMoney(Gold)) {
                affordable = true;
                break;
            }
    for (auto& g : grounds)
        if (g && g->groundState == GroundOwned) Show(g->effectwood, affordable);
}

}  // namespace wm
