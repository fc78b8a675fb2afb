// UIRoleSingle: filling the role card and its shrinking close.
#include "activities/UIRoleSingle.h"

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/tween/TweenManager.h"
#include "locale/TextIds.h"
#include "player/GameData.h"
#include "ui/ScreenText.h"
#include "ui/UIRoot.h"

namespace wm {

// Shows one role's card: Init fills it from the tables, restores its scale and opens the screen,
// and CloseCard plays a scale animation before asking UIRoot to close. The closing_ flag joins the
// two, blocking a second close while the animation runs; Init and the end of the animation clear
// it.
void UIRoleSingle::OnCloned(const CloneMap& map) {
    map.Remap(roleName);
    map.Remap(roleIcon);
    map.Remap(roleHourse);
    map.Remap(hourseDes);
    map.Remap(power);
    map.Remap(cardNode);
}

void UIRoleSingle::Init(int roleId) {
    Fill(roleId);
    // The closing animation ends at scale 0, so without this reset a reopened card would be
    // invisible.
    if (cardNode) cardNode->SetLocalScale(glm::vec3(1.0f));
    closing_ = false;
    OpenByRoot();
}

void UIRoleSingle::Fill(int roleId) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    // An id outside the table leaves the card's earlier contents in place.
    if (!t || roleId < 0 || roleId >= t->person.items_size()) return;
    const auto& person = t->person.items(roleId);
    const int store = person.store();
    if (roleName) roleName->SetText(ScreenText::Get(person.name()));
    if (roleIcon) roleIcon->sprite = "UI/Role/" + std::to_string(roleId);
    if (roleHourse) roleHourse->sprite = "UI/Hourse/" + std::to_string(store) + "/1";
    const std::string shop =
        store >= 0 && store < t->house.items_size() ? ScreenText::Get(t->house.items(store).name()) : std::string();
    if (hourseDes) hourseDes->SetText(ScreenText::Place(kTextFavouriteShopN, shop));
    if (power && data)
        power->SetText(ScreenText::Get(kTextSpendingPower) + EasyCode::GetLongString(data->GetRoleBasePower(roleId)));
}

void UIRoleSingle::CloseCard() {
    if (closing_ || !IsShown()) return;
    Node* card = cardNode.Get();
    Ref<UIRoleSingle> self(this);
    // Runs about 0.3 seconds after the click when animated, so it checks that the screen still
    // exists.
    auto done = [self] {
        if (!self) return;
        self->closing_ = false;
        if (UIRoot* root = UIRoot::Instance) root->Close(self.Get(), true, true);
    };
    // With no card to animate, the screen closes at once and closing_ stays false.
    if (!card) {
        done();
        return;
    }
    closing_ = true;
    TweenManager& tweens = TweenManager::Get();
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Scale(card, 1.2f, 0.15f));
    sequence.Append(tweens.Scale(card, 0.0f, 0.15f).SetEase(Ease::Linear));
    sequence.AppendCallback(done);
}

}  // namespace wm
