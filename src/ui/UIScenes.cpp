// UIScenes: paging, the buy button and the city's map.
#include "ui/UIScenes.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "locale/TextIds.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/PlanMgr.h"
#include "ui/EasyAutoGrid.h"
#include "ui/ScreenText.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Pages through the cities, sells a later one for gold and switches the map on the street. The
// page shown is curChooese, while the city the player is in is read afresh from GameData, and
// UpdateCur draws the page by comparing the two. With a paging list the arrows only move the list
// and leave the redraw to its callback, ActionScrollview; without one they redraw directly. BtnBuy
// takes the gold, changes the city, then redraws the page and the map.
int CurrentCity() { return GameData::Instance ? GameData::Instance->curScene : 0; }

}  // namespace

// Never below 1, so the clamp in Open keeps a valid range of 0 to 0 even without a table.
int UIScenes::CityCount() {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    return std::max(tables ? tables->newcity.items_size() : 0, 1);
}

// Gives 0 for a city outside the table as well as for a free one, so a caller must check the index
// against CityCount before selling.
std::int64_t UIScenes::NeedGold(int city) {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || city < 0 || city >= tables->newcity.items_size()) return 0;
    return std::max<std::int64_t>(tables->newcity.items(city).needgold(), 0);
}

void UIScenes::Open() {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // Cards beyond the table's rows keep their text. Three significant digits are shown: 1.5 reads
    // "1.5" and 2.0 reads "2".
    for (std::size_t i = 0; i < prices.size(); ++i)
        if (Text* t = prices[i].Get(); t && tables && int(i) < tables->newcity.items_size())
            t->SetText(ScreenText::Replace(kTextPricesN,
                                           fmt::format("{:.3g}", tables->newcity.items(int(i)).levelmultiply())));
    if (EasyAutoGrid* list = auto_.Get()) list->Init([this](int index) { ActionScrollview(index); });
    curIndex = curChooese = std::clamp(CurrentCity(), 0, CityCount() - 1);
    if (EasyAutoGrid* list = auto_.Get()) list->MoveToIndexHorizontal(curChooese, true);
    UpdateCur();
}

// Runs twice for one press: the button's call goes to the manager, which hides the screen and
// calls back here. Without the check the two would call each other endlessly.
void UIScenes::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the screen
    if (UIRoot* root = UIRoot::Instance) root->Close(this, true, true);
}

void UIScenes::UpdateCur() {
    // Paging is bounded by the pictures, not by the table, so there can be pages past the last
    // city. With 5 pictures and 4 rows, page 4 can be reached but its buy button is hidden below.
    const int last = std::max(int(scenes.size()) - 1, 0);
    ScreenText::SetGrey(btnLeft.Get(), gray, curChooese == 0);
    ScreenText::SetGrey(btnRight.Get(), gray, curChooese >= last);
    if (Image* picture = scene.Get(); picture && curChooese >= 0 && curChooese < int(scenes.size())) {
        picture->sprite = scenes[std::size_t(curChooese)];
        if (picture->HasNativeSize()) picture->SetNativeSize();
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        if (Image* dot = points[i].Get()) dot->sprite = int(i) == curChooese ? yellow : yellowGray;
    const int current = CurrentCity();
    if (Node* button = btnBuy.Get()) {
        if (curChooese >= CityCount()) {
            button->SetActive(false);
        } else {
            // From city 1, pages 0 and 1 hide the button and page 2 shows it. Cities may be
            // skipped: a later one costs only its own price.
            button->SetActive(curChooese > current);
            const std::int64_t price = NeedGold(curChooese);
            if (Text* t = num.Get()) t->SetText(EasyCode::GetLongString(price));
            const GameData* data = GameData::Instance;
            ScreenText::SetGrey(buy.Get(), gray, !data || !data->GetMoneyEnough(Gold, price));
        }
    }
    const bool here = curChooese == current;
    if (Node* n = obj.Get()) n->SetActive(here);
    if (Node* n = curScene.Get()) n->SetActive(here);
}

void UIScenes::BtnBuy() {
    GameData* data = GameData::Instance;
    // The same conditions that show the button, tested again so that a direct call cannot buy the
    // current or an earlier city, or one past the table.
    if (!data || curChooese <= CurrentCity() || curChooese >= CityCount()) return;
    const std::int64_t price = NeedGold(curChooese);
    if (!data->GetMoneyEnough(Gold, price)) return;
    curIndex = curChooese;
    data->SaveMoney(Gold, -price, MoneySource::CityPurchase);
    // With a street present the change goes through its reset; otherwise only the player's data
    // changes.
    if (PlanMgr* plan = PlanMgr::Instance)
        plan->ResetScene(curChooese);
    else
        data->ChangeScene(curChooese);
    UpdateCur();
    LoadScene();
}

void UIScenes::BtnLeft() {
    if (curChooese <= 0) return;
    // Stepping left leaves a page to the right, so that arrow can light up before the list
    // settles.
    ScreenText::SetGrey(btnRight.Get(), gray, false);
    --curChooese;
    if (EasyAutoGrid* list = auto_.Get())
        list->MoveToIndexHorizontal(curChooese, false);
    else
        UpdateCur();
}

void UIScenes::BtnRight() {
    if (curChooese >= int(scenes.size()) - 1) return;
    ScreenText::SetGrey(btnLeft.Get(), gray, false);
    ++curChooese;
    if (EasyAutoGrid* list = auto_.Get())
        list->MoveToIndexHorizontal(curChooese, false);
    else
        UpdateCur();
}

void UIScenes::ActionScrollview(int index) {
    curChooese = std::clamp(index, 0, std::max(int(scenes.size()) - 1, 0));
    UpdateCur();
}

void UIScenes::LoadScene() {
    const int current = CurrentCity();
    // An index without a map hides every map.
    for (std::size_t i = 0; i < maps.size(); ++i)
        if (Node* map = maps[i].Get()) map->SetActive(int(i) == current);
    if (UIRoot* root = UIRoot::Instance; root && root->uiMain) root->uiMain->UpdateSceneIcon();
}

// Each node or component reference needs its line here, or a copy of the screen would go on
// driving the original's parts. Picture names and the grey material are not references into the
// tree and need none.
void UIScenes::OnCloned(const CloneMap& map) {
    map.Remap(btnBuy);
    map.Remap(num);
    map.Remap(scene);
    map.Remap(auto_);
    for (auto& p : points) map.Remap(p);
    for (auto& m : maps) map.Remap(m);
    for (auto& t : prices) map.Remap(t);
    map.Remap(btnLeft);
    map.Remap(btnRight);
    map.Remap(buy);
    map.Remap(curScene);
    map.Remap(obj);
}

}  // namespace wm
