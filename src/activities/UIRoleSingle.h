// UIRoleSingle: the card with one role's details, opened from the role book.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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

    UIRoleSingle() = default;
    UIRoleSingle(const UIRoleSingle&) = default;
    void OnCloned(const CloneMap& map) override;

    // Fills the card for `roleId` and opens it.
    void Init(int roleId);
    // The close button: the card swells and shrinks away, then the screen closes.
    void CloseCard();

private:
    void Fill(int roleId);
    bool closing_ = false;
};

}  // namespace wm
