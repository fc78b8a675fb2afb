// LoginItem: one building row of the offline income list.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace wm {

class LoginItem : public Component {
    WM_COMPONENT(LoginItem)
public:
    Ref<Text> buildingName;
    Ref<Text> buildingLevel;
    Ref<Text> income;

    // A row made from the template points at its own texts.
    void OnCloned(const CloneMap& map) override {
        map.Remap(buildingName);
        map.Remap(buildingLevel);
        map.Remap(income);
    }
};

}  // namespace wm
