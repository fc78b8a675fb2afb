// UIIncome: what the street earned while away, its rows, totals, doubling and collection.
#include "ui/UIIncome.h"

#include <algorithm>
#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneyMath.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "street/OfflineIncome.h"
#include "ui/ScreenText.h"
#include "ui/UIMoney.h"
#include "ui/UIRoot.h"

namespace wm {

// Turns the time since the saved OfflineTime stamp into a payout the player can collect, once
// doubled by a rewarded video. Open measures the time, lets OfflineIncome compute the earnings,
// and keeps income and smile as the amounts due. WatchGet may double income while the screen is
// still shown. Get pays both amounts, closes the screen and reports the result. The visibility of
// adBtn doubles as the record of whether the income was doubled.
double UIIncome::GetOfflineSecond() const {
    const std::string stamp = SaveRecords::GetText("OfflineTime");
    auto then = LocalClock::Parse(stamp);
    if (!then) return 0.0;
    return std::max(0.0, Engine::Get().clock.NowSeconds() - double(*then));
}

void UIIncome::Open() {
    if (grid)
        for (const auto& row : grid->children()) Engine::Get().Destroy(row.get());
    // Brought back on each opening, since a doubled collection leaves it hidden and Get would
    // otherwise report the next one as doubled too.
    if (adBtn) adBtn->SetActive(true);
    const double elapsed = GetOfflineSecond();
    ShowTimeAway(elapsed);

    const OfflineIncome earned = OfflineIncome::Compute(elapsed);
    offlineSec = earned.offlineSec;
    income = earned.income;
    smile = earned.smile;
    for (const OfflineIncome::Shop& shop : earned.shops) AddRow(shop.buildingId, shop.buildingLevel, shop.paid);
    const int rows = int(earned.shops.size());
    StretchGrid(rows);
    if (incomeAll) incomeAll->SetText(ScreenText::Short(income));
    // The saturating sum keeps a huge income from overflowing; WatchGet uses the same sum, so the
    // offer matches what it grants.
    if (incomeDouble) incomeDouble->SetText(ScreenText::Short(MoneyMath::AddSaturating(income, income)));
    if (smileText) smileText->SetText(std::to_string(smile));
    if (income == 0)
        if (UIRoot* root = UIRoot::Instance) root->Close(this, true, false);
}

// Each unit is the remainder left by the larger one, and leftover seconds are dropped. For 93784
// seconds this gives 1 day, 26 % 24 = 2 hours and 1563 % 60 = 3 minutes.
void UIIncome::ShowTimeAway(double elapsed) {
    if (!offlineTime) return;
    const auto seconds = std::int64_t(elapsed);
    offlineTime->SetText(std::to_string(seconds / 86400) + ScreenText::Get(kTextD) +
                         std::to_string(seconds / 3600 % 24) + ScreenText::Get(kTextH) +
                         std::to_string(seconds / 60 % 60) + ScreenText::Get(kTextMin));
}

void UIIncome::AddRow(int buildingId, int buildingLevel, std::int64_t gold) {
    if (!grid || !LoginItem) return;
    Node* rowNode = node()->scene()->Instantiate(*LoginItem->node(), grid.Get());
    rowNode->SetActive(true);
    rowNode->SetLocalScale(glm::vec3(1.0f));
    // The namespace is needed because the member LoginItem hides the type of the same name inside
    // this class.
    wm::LoginItem* row = rowNode->GetComponent<wm::LoginItem>();
    if (!row) return;
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (row->buildingName && t && buildingId >= 0 && buildingId < t->house.items_size())
        row->buildingName->SetText(ScreenText::Get(t->house.items(buildingId).name()));
    // Levels are stored from zero and shown from one, so stored level 0 reads 1.
    if (row->buildingLevel) row->buildingLevel->SetText(std::to_string(buildingLevel + 1));
    if (row->income) row->income->SetText(ScreenText::Short(gold));
}

// Only ever grows the list: 5 rows of height 100 with spacing 10 need 550, applied only if the
// grid is lower than that. A short list after a long one keeps the larger height.
void UIIncome::StretchGrid(int rows) {
    if (!grid) return;
    const GridLayoutGroup* layout = grid->GetComponent<GridLayoutGroup>();
    RectTransform* rect = RectTransform::Of(grid.Get());
    if (!layout || !rect) return;
    const float height = (layout->cellSize.y + layout->spacing.y) * float(rows);
    const glm::vec2 size = rect->sizeDelta();
    if (height > size.y) rect->SetSizeDelta({size.x, height});
}

void UIIncome::WatchGet() {
    HostCall* host = HostCall::Instance;
    if (!host) return;
    // The video ends later, so the callback holds a reference it can test instead of a bare this.
    Ref<UIIncome> self(this);
    host->RewardVedio(
        [self] {
            UIIncome* s = self.Get();
            if (!s || !s->IsShown()) return;  // collected meanwhile: nothing left to double
            s->income = MoneyMath::AddSaturating(s->income, s->income);
            // Hiding the button takes away the way to a second doubling and tells Get to show the
            // notice as doubled.
            if (s->adBtn) s->adBtn->SetActive(false);
        },
        nullptr);
}

void UIIncome::Get() {
    if (!IsShown()) return;  // one collection per opening
    GameData* data = GameData::Instance;
    // The notice shows the gold that reached the purse, which is the total offered (or twice
    // it) unless the purse was already near its limit.
    std::int64_t paid = income;
    if (data) {
        const std::int64_t before = data->GetMoney(MoneyType::Gold);
        data->SaveMoney(MoneyType::Gold, income, MoneySource::OfflineIncome);
        // Measured as the difference in the purse, so a payment cut short by the limit is shown at
        // its real size.
        paid = data->GetMoney(MoneyType::Gold) - before;
        data->SaveMoney(MoneyType::Smile, smile, MoneySource::OfflineIncome);
        // Experience equals the number of smile coins, so 12 coins also bring 12 experience.
        data->GetExp(smile);
    }
    UIRoot* root = UIRoot::Instance;
    if (root) root->Close(this, true, false);
    const bool doubled = adBtn && !adBtn->activeSelf();
    if (root && root->uiMoney) root->uiMoney->Tip(ScreenText::Short(paid), doubled);
    // Reports the income offered, after any doubling, which can exceed the amount paid into a
    // nearly full purse.
    if (HostCall* host = HostCall::Instance) host->TrelkSendEvent("offline_collect", std::to_string(income));
}

}  // namespace wm
