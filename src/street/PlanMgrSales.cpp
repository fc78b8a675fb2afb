// PlanMgr: sale offers on one shop, and the all-shop double income with its saved countdown.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "engine/ui/Image.h"
#include "street/BuildingUIController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "street/StreetEventLinks.h"

namespace wm {

namespace {

constexpr std::string_view kPickCoinKey = "pickCoin";
constexpr std::string_view kDoubleSaveKey = "doubleSave";
constexpr std::string_view kDoubleCountKey = "doubleTimeCountSave";

void ShowOffer(GroundItem& plot, bool shown) {
    BuildingUIController* ui = plot.ui.Get();
    if (!ui) return;
    if (Image* sale = ui->sale.Get()) {
        sale->SetFillAmount(shown ? 1.0f : 0.0f);
        // An all-shop double hid the fill; an offer must be seen.
        if (shown) sale->node()->SetActive(true);
    }
    if (Node* badge = ui->saleObj.Get()) badge->SetActive(shown);
}

// Building types on the street in the order their first plot comes along it, which is the order
// UpdateGroundType first met them in.
std::vector<int> TypesInStreetOrder(const std::map<int, std::vector<Ref<GroundItem>>>& groundType) {
    std::vector<std::pair<int, int>> firstPlot;  // (plot index, type)
    for (const auto& [type, plots] : groundType) {
        int first = -1;
        for (const auto& p : plots)
            if (const GroundItem* g = p.Get(); g && (first < 0 || g->groundIndex < first)) first = g->groundIndex;
        if (first >= 0) firstPlot.emplace_back(first, type);
    }
    std::sort(firstPlot.begin(), firstPlot.end());
    std::vector<int> types;
    for (const auto& [index, type] : firstPlot) types.push_back(type);
    return types;
}

}  // namespace

void PlanMgr::GenerateDouble(float dt) {
    switch (saleState) {
        case 1:
            generateDoubleTime -= dt;
            if (generateDoubleTime >= 0.0f) return;
            doubleTempTime = doubleTempTimeMax;
            generateDoubleTime = generateDoubleTimeMax;
            if (!StreetEventLinks::SaleOpen()) return;
            saleState = 0;
            PlaceSaleOffer();
            return;
        case 0:
            doubleTempTime -= dt;
            if (doubleTempTime < 0.0f) WithdrawSaleOffer();
            return;
        default:
            // A double whose shop was sold or cleared never counts down to its end; without a
            // plot still offered or doubled, offers would stop for the rest of the run.
            if (std::none_of(grounds.begin(), grounds.end(), [](const Ref<GroundItem>& g) {
                    return g && (g->couldClick || g->isDouble);
                }))
                saleState = 1;
            return;
    }
}

void PlanMgr::PlaceSaleOffer() {
    const std::vector<int> types = TypesInStreetOrder(groundType);
    if (types.empty()) return;  // nothing built: the offer's time simply runs out
    Random& random = Engine::Get().random;
    const bool tutorial = SaveRecords::GetInt(kPickCoinKey) == 0;
    const int type = tutorial ? types.front() : types[std::size_t(random.Range(0, int(types.size())))];
    std::vector<GroundItem*> plots;
    for (const auto& p : groundType[type])
        if (GroundItem* g = p.Get()) plots.push_back(g);
    if (plots.empty()) return;
    GroundItem* plot = tutorial ? plots.front() : plots[std::size_t(random.Range(0, int(plots.size())))];
    plot->couldClick = true;
    ShowOffer(*plot, true);
    UpdateOpenLevel();
    if (tutorial && !StreetEventLinks::AnyScreenOpen()) {
        saleState = 2;
        SaveRecords::SetInt(kPickCoinKey, 1);
        Ref<GroundItem> target(plot);
        StreetEventLinks::OpenSaleGuide(plot->node(), [target] {
            if (GroundItem* g = target.Get()) g->Click();
        });
    }
}

void PlanMgr::WithdrawSaleOffer() {
    for (const auto& p : grounds) {
        GroundItem* g = p.Get();
        if (!g || !g->couldClick) continue;
        g->couldClick = false;
        ShowOffer(*g, false);
        break;
    }
    saleState = 1;
    UpdateOpenLevel();
}

void PlanMgr::DoubleSale(bool effect) {
    if (allDoubleBoost.running()) return;
    allDoubleBoost.SwitchOn();
    for (const auto& p : grounds)
        if (GroundItem* g = p.Get(); g && g->buildingId >= 0) g->PlanSale();
    StreetEventLinks::UpdateEarningText();
    if (effect) StreetEventLinks::MoneyEffect();
    StreetEventLinks::SendEvent("buff_active", "Get");
}

void PlanMgr::DoubleUpdate(float dt) {
    if (!allDoubleBoost.Run(dt)) return;
    StreetEventLinks::SaleRan(allDoubleBoost.leftShare(), allDoubleBoost.left());
    if (!allDoubleBoost.over()) return;
    StreetEventLinks::SaleEnd();
    allDoubleBoost.Stop();
    StreetEventLinks::UpdateEarningText();
    // Each plot ends its own double in its next countdown.
    for (const auto& p : grounds)
        if (GroundItem* g = p.Get(); g && g->buildingId >= 0) g->doubleSec = 0.0f;
}

void PlanMgr::SaveAllDouble() {
    SaveRecords::SetInt(kDoubleSaveKey, allDoubleBoost.running() ? 1 : 0);
    SaveRecords::SetFloat(kDoubleCountKey, allDoubleBoost.elapsed());
}

void PlanMgr::LoadAllDouble() {
    ForgetUnsavedBoosts();
    const bool running = SaveRecords::GetInt(kDoubleSaveKey) != 0;
    float elapsed = SaveRecords::GetFloat(kDoubleCountKey);
    if (!std::isfinite(elapsed) || elapsed < 0.0f) {
        Log::Warning("PlanMgr: saved {} = {} is not a time; the double restarts", kDoubleCountKey, elapsed);
        elapsed = 0.0f;
    }
    // A finished double leaves no elapsed time behind to shorten the next one.
    allDoubleBoost.Stop();
    if (!running) return;
    allDoubleBoost.SetElapsed(elapsed);
    DoubleSale(false);
}

}  // namespace wm
