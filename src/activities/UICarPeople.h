// UICarPeople: the car-people offer: a car of customers for a rewarded video or for diamonds.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UICarPeople : public UIBase {
    WM_COMPONENT(UICarPeople)
public:
    Ref<Text> textDiamond;
    int need = 20;  // price in diamonds

    static constexpr glm::vec4 kShort{1.0f, 0.0f, 0.0f, 1.0f};  // the price when diamonds fall short

    UICarPeople() = default;
    UICarPeople(const UICarPeople&) = default;
    void OnCloned(const CloneMap& map) override { map.Remap(textDiamond); }

    // The price, red while the diamonds held are fewer.
    void Open() override;
    // The video button: the HUD's video request for the car.
    void Watch();
    // The diamond button: charges the price and sends the car; nothing when short.
    void Diamond();
};

}  // namespace wm
