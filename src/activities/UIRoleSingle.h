// UIRoleSingle: the card with one role's details.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIRoleSingle : public UIBase {
    WM_COMPONENT(UIRoleSingle)
public:
    Ref<Text> roleName;
    Ref<Image> roleIcon;
    Ref<Image> roleHourse;
    Ref<Text> hourseDes;
    Ref<Text> power;
    Ref<Node> cardNode;  // the card, scaled when closing (the layout's "node")

    void Init(int roleId) {
        (void)roleId;
        OpenByRoot();
    }
};

}  // namespace wm
