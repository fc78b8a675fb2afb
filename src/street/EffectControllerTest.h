// EffectControllerTest: an effect that fades its particles out and then removes itself.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class EffectControllerTest : public Component {
    WM_COMPONENT(EffectControllerTest)
public:
    float destroyTime = 4.0f;  // seconds until the object is destroyed
    float closeEffect = 2.0f;  // seconds until its particles stop looping, while `close` is set
    bool close = false;

    void Update(float dt) override;
};

}  // namespace wm
