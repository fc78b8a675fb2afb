// FrameRateMeter: frames per second over the last half second of real time.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class FrameRateMeter : public Component {
    WM_COMPONENT(FrameRateMeter)
public:
    float fps = 60.0f;           // last measured rate; starts optimistic
    float updateInterval = 0.5f; // seconds of real time per measurement

    void Update(float dt) override;

private:
    float elapsed_ = 0.0f;
    int frames_ = 0;
};

}  // namespace wm
