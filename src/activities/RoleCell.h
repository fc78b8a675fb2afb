// RoleCell: one cell of the role tier panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class RoleCell : public Component {
    WM_COMPONENT(RoleCell)
public:
    Ref<Text> outText;
    Ref<Text> progressText;
    Ref<Text> des0;
    Ref<Text> des1;
    Ref<Text> des2;
    Ref<Text> gold;
    Ref<Image> progress;
    Ref<Button> levelUp;
};

}  // namespace wm
