// UICarPeople: the price and the two ways to call the car.
#include "activities/UICarPeople.h"

#include <string>

#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Offers a car of customers at a fixed diamond price or for a video, and hands the actual call to
// the HUD. Without a HUD the video button does nothing.
UIMain* Hud() {
    UIRoot* root = UIRoot::Instance;
    return root ? root->uiMain.Get() : nullptr;
}

}  // namespace

void UICarPeople::Open() {
    Text* price = textDiamond.Get();
    const GameData* data = GameData::Instance;
    if (!price) return;
    std::string text = "X";
    text += std::to_string(need);
    price->SetText(text);
    // With a need of 20, holding 19 turns the price red and 20 leaves it white.
    price->color = data && data->GetMoney(MoneyType::Diamond) < need ? kShort : glm::vec4(1.0f);
}

void UICarPeople::Watch() {
    if (UIMain* hud = Hud()) hud->CarPeople();
}

void UICarPeople::Diamond() {
    GameData* data = GameData::Instance;
    if (!data || !data->GetMoneyEnough(MoneyType::Diamond, need)) return;
    data->SaveMoney(MoneyType::Diamond, -need, MoneySource::CarPeople);
    if (UIMain* hud = Hud()) hud->CarPeopleDiamond();
}

}  // namespace wm
