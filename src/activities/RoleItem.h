// RoleItem: one row of the role shop: a role's picture, name, power, favourite
// shop, price and unlock condition, with its buy button.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class RoleItem : public Component {
    WM_COMPONENT(RoleItem)
public:
    Ref<Image> imageRole;
    Ref<Node> haveNot;        // the owned mark
    Ref<Image> littleDouble;  // the favourite shop's icon
    Ref<Text> capacityDes;
    Ref<Text> textBuilding;
    Ref<Text> textRoleType;
    Ref<Text> textRolePower;
    Ref<Text> textUnlock;
    Ref<Text> textParameter;  // the price in smile coins
    Ref<Button> buttonBuy;
    Ref<Node> condition;  // the panel that tells the unlock condition
    int id = -1;
    int roleType = 0;
    std::int64_t power = 0;

    RoleItem() = default;
    RoleItem(const RoleItem&) = default;
    void OnCloned(const CloneMap& map) override {
        map.Remap(imageRole);
        map.Remap(haveNot);
        map.Remap(littleDouble);
        map.Remap(capacityDes);
        map.Remap(textBuilding);
        map.Remap(textRoleType);
        map.Remap(textRolePower);
        map.Remap(textUnlock);
        map.Remap(textParameter);
        map.Remap(buttonBuy);
        map.Remap(condition);
    }
};

}  // namespace wm
