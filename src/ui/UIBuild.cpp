// UIBuild: the list of building kinds and building one on the chosen plot.
#include "ui/UIBuild.h"

#include <algorithm>
#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/BuildItem.h"
#include "ui/ScreenText.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

namespace {

// Fills a grid with one cell per building kind from the house table and handles a tap on a cell by
// building that kind on the chosen plot. UIInit makes the cells once and refills them on later
// calls; each cell's click leads to ClickBuyBuilding, which checks, charges, builds and closes the
// screen. Cells and purchase both read the saved "Shop_last" and "firstCost", so what a cell shows
// and what a tap does follow the same progress. The plot, curOpenItem, must be set before a tap
// can build.
constexpr int kTipNoGold = 251;
constexpr int kTipLimit = 103;
constexpr int kTipBuildFirst = 296;  // "Build the _ first to unlock this shop"

void Show(const Ref<Node>& n, bool on) {
    if (n) n->SetActive(on);
}

void TipText(const std::string& text) {
    if (UIRoot* root = UIRoot::Instance; root && root->uiTip) root->uiTip->Tip(text);
}

void Tip(int textId) { TipText(ScreenText::Get(textId)); }

void Send(const std::string& action, const std::string& label) {
    if (HostCall* host = HostCall::Instance) host->TrelkSendEvent(action, label);
}

}  // namespace

// The offer stands while "firstCost" is 1; ClickBuyBuilding sets it to 2 when it is used.
bool UIBuild::IsFree(int buildingId) { return buildingId == kFreeKind && SaveRecords::GetInt("firstCost") == 1; }

void UIBuild::UpdateColor() {
    if (node() && node()->activeInHierarchy()) UIInit();
}

void UIBuild::UIInit() {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (!t || !grid) return;
    // Cells are made only while the grid is empty, so repeated refreshes reuse them instead of
    // adding more.
    if (grid->children().empty() && buildingItem)
        for (int i = 0; i < t->house.items_size(); ++i) {
            Node* cell = node()->scene()->Instantiate(*buildingItem, grid.Get());
            cell->SetName("buildingItem" + std::to_string(i));  // scripts tap a kind by its path
            cell->SetLocalScale(glm::vec3(1.0f));
            cell->SetActive(true);
        }
    int kind = 0;
    for (const auto& cell : grid->children()) {
        // A cell's place in the grid is its kind; children beyond the table's end are left
        // untouched.
        if (kind >= t->house.items_size()) break;
        FillCell(kind++, cell.get());
    }
}

// Relies on the caller for a loaded table and a kind within it. A cell without a BuildItem is
// skipped.
void UIBuild::FillCell(int kind, Node* cell) {
    BuildItem* item = cell->GetComponent<BuildItem>();
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    const PlanMgr* plan = PlanMgr::Instance;
    if (!item || !data) return;
    const auto& row = t->house.items(kind);
    // Cells are reused, so every marker is hidden first and only those that apply now are shown
    // again below.
    for (const Ref<Node>* n : {&item->imageLock, &item->imageLockBG, &item->imagefullBG, &item->imagefull, &item->news, &item->free})
        Show(*n, false);
    if (item->imageBuilding) {
        item->imageBuilding->material = nullptr;
        item->imageBuilding->grey = false;
    }
    if (item->textBuildingName) item->textBuildingName->SetText(ScreenText::Get(row.name()));
    if (item->textProgress) item->textProgress->SetText(ScreenText::Short(row.needgold()));
    if (item->score) item->score->SetText(std::to_string(row.score()));
    item->buildingId = kind;
    if (item->buttonClick) {
        // Without this, each refresh would add one more listener and a single tap would run the
        // purchase several times.
        item->buttonClick->onClick.RemoveAllListeners();
        item->buttonClick->onClick.AddListener([this, kind] { ClickBuyBuilding(kind); });
    }
    if (plan && !plan->canBuild(kind)) {
        Show(item->imagefullBG, true);
        Show(item->imagefull, true);
    }
    const int shopLast = SaveRecords::GetInt("Shop_last");
    if (item->imageBuilding) {
        Image& picture = *item->imageBuilding;
        std::string sprite;
        // Grey when gold is short or the kind is more than one past the last opened: with
        // "Shop_last" at 2, kind 3 can show in colour and kind 4 cannot. Grey pictures are
        // numbered from 1, coloured folders from 0.
        if (data->GetMoney(MoneyType::Gold) < row.needgold() || kind > shopLast + 1) {
            sprite = "UI/HourseGray/" + std::to_string(kind + 1);
        } else {
            // Model 0 stands in when there is no plan or the kind has no reform entry; otherwise
            // the first entry picks the picture.
            int model = 0;
            if (plan && kind < int(plan->reform.size()) && !plan->reform[std::size_t(kind)].empty())
                model = plan->reform[std::size_t(kind)][0];
            sprite = "UI/Hourse/" + std::to_string(kind) + "/" + std::to_string(model);
        }
        // The list refreshes on every gold change; only a new picture needs a new size.
        if (sprite != picture.sprite) {
            picture.sprite = sprite;
            picture.SetNativeSize();
        }
    }
    if (IsFree(kind)) {
        Show(item->free, true);
        if (item->imageBuilding) item->imageBuilding->material = nullptr;
    }
}

// Every refusal returns before anything is saved or charged, so a rejected tap leaves the save and
// the plot as they were. The tests run in order: plot, opening order, gold, building limit; the
// player sees only the first tip that applies.
void UIBuild::ClickBuyBuilding(int buildingId) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    GameData* data = GameData::Instance;
    PlanMgr* plan = PlanMgr::Instance;
    if (!t || !data || !plan || buildingId < 0 || buildingId >= t->house.items_size()) return;
    if (!curOpenItem) {
        Log::Warning("UIBuild: no plot to build kind {} on", buildingId);
        return;
    }
    const bool free = IsFree(buildingId);
    if (const int opener = SaveRecords::GetInt("Shop_last") + 1; buildingId > opener) {
        // Kinds open one after another: the grey one waits for the kind before it.
        const int before = std::min(buildingId - 1, t->house.items_size() - 1);
        // Names the kind just before the tapped one, not the next one to open: with "Shop_last" at
        // 2, tapping kind 6 names kind 5.
        TipText(ScreenText::Replace(kTipBuildFirst, ScreenText::Get(t->house.items(before).name())));
        return;
    }
    const std::int64_t needGold = t->house.items(buildingId).needgold();
    if (!free && data->GetMoney(MoneyType::Gold) < needGold) {
        Tip(kTipNoGold);
        return;
    }
    if (!plan->canBuild(buildingId)) {
        Tip(kTipLimit);
        return;
    }
    // The offer is used up here, after which IsFree turns false; the charge below therefore uses
    // the result read earlier.
    if (free) SaveRecords::SetInt("firstCost", 2);
    data->SaveMoney(MoneyType::Gold, free ? 0 : -needGold, MoneySource::ShopPurchase);
    // The plot must carry its kind before it is handed to GenerateBuilding.
    curOpenItem->buildingId = buildingId;
    plan->GenerateBuilding(*curOpenItem, false);
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
    plan->GuideFirstLevel();
    plan->UpdateWoodEffect();
    SendBuildEvents(buildingId);
    // Only ever raised, so building an earlier kind again does not close later ones.
    if (SaveRecords::GetInt("Shop_last") < buildingId) SaveRecords::SetInt("Shop_last", buildingId);
    const int n = plan->GetBuildingTypeAllNum();
    Log::Info("有{}个房子", n);
    // Sent only when the count is exactly one of these, as "5shops" for the fifth; a sixth
    // building sends nothing here.
    if (n == 5 || n == 10 || n == 15) Send(std::to_string(n) + "shops", "1");
}

void UIBuild::SendBuildEvents(int kind) {
    Send("PlayerBuilding", std::to_string(kind));
    // With 3 stored, building kind 2 sends only the first event, while kind 4 sends both and
    // stores 4.
    if (SaveRecords::GetInt("maxBuildingSend") < kind) {
        SaveRecords::SetInt("maxBuildingSend", kind);
        Send("PlayerMaxBuilding", std::to_string(kind));
    }
}

}  // namespace wm
