// PropertyItem: one property row of the building upgrade screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class PropertyItem : public Component {
    WM_COMPONENT(PropertyItem)
public:
    Ref<Text> outText;       // level label
    Ref<Image> progress;     // filled bar
    Ref<Text> progressText;  // percentage
    Ref<Text> capcity;       // current value
    Ref<Text> capacityNext;  // gain of the next step
    Ref<Text> need;          // price
    Ref<Node> needIcon;      // currency beside the price, hidden with "Max" (optional)
    Ref<Node> change;        // the building level must be raised first
    Ref<Button> levelUp;
};

}  // namespace wm
