// RoleIdleItem: one entry of the role book: a discovered role's name, picture
// and power, or a question mark.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class RoleIdleItem : public Component {
    WM_COMPONENT(RoleIdleItem)
public:
    Ref<Text> roleName;
    Ref<Image> roleIcon;
    Ref<Text> rolePower;
    Ref<Node> question;
    int roleId = 0;

    RoleIdleItem() = default;
    RoleIdleItem(const RoleIdleItem&) = default;
    void OnCloned(const CloneMap& map) override {
        map.Remap(roleName);
        map.Remap(roleIcon);
        map.Remap(rolePower);
        map.Remap(question);
    }
};

}  // namespace wm
