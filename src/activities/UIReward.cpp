// UIReward: filling the new-role card and its close.
#include "activities/UIReward.h"

#include <utility>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "locale/TextIds.h"
#include "player/GameData.h"
#include "ui/ScreenText.h"
#include "ui/UIRoot.h"

namespace wm {

// Presents one role on a card and runs the caller's follow-up after it is closed. Init stores the
// two actions and fills the labels from the person and house tables; Sure closes the card and then
// uses the actions up.
void UIReward::OnCloned(const CloneMap& map) {
    map.Remap(model);
    map.Remap(textUnlock);
    map.Remap(textComplete);
    map.Remap(textCostPower);
    map.Remap(buttonSure);
}

void UIReward::Init(int roleId, std::function<void()> _endAction, std::function<void()> _getBuiding) {
    endAction = std::move(_endAction);
    getBuilding = std::move(_getBuiding);
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    // The actions are already stored at this point, so a bad role id leaves the card's old content
    // but still replaces the follow-up.
    if (!t || roleId < 0 || roleId >= t->person.items_size()) return;
    const auto& person = t->person.items(roleId);
    // The layout's frame keeps the picture's aspect, so every role stands as tall
    // on the card.
    if (model) model->sprite = "UI/Role/" + std::to_string(roleId);
    if (textUnlock) textUnlock->SetText(ScreenText::Get(person.name()));
    const int store = person.store();
    // A store outside the house table gives an empty shop name instead of a bad read.
    const std::string shop =
        store >= 0 && store < t->house.items_size() ? ScreenText::Get(t->house.items(store).name()) : std::string();
    if (textComplete) textComplete->SetText(ScreenText::Place(kTextFavouriteShopN, shop));
    if (textCostPower && data) textCostPower->SetText(EasyCode::GetLongString(data->GetRoleBasePower(roleId)));
}

void UIReward::Sure() {
    UIRoot* root = UIRoot::Instance;
    if (!root) return;
    root->Close(this, true, true);
    // While another screen is open the actions stay stored and do not run; getBuilding runs only
    // together with an endAction.
    if (!endAction || !root->openList.empty()) return;
    // Both actions are moved out and cleared before the call, so end may call Init on this card
    // again without its new actions being wiped.
    auto end = std::move(endAction);
    auto building = std::move(getBuilding);
    endAction = nullptr;
    getBuilding = nullptr;
    end();
    if (building) building();
}

}  // namespace wm
