// Frame time bookkeeping.
#include "engine/core/Time.h"

#include <algorithm>

namespace wm {

// Clamps the raw frame time before scaling it, so a 2 s stall at timeScale 0.5 adds about 0.167 s.
void Time::Advance(float rawSeconds) {
    unscaledDeltaTime = std::clamp(rawSeconds, 0.0f, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * std::max(timeScale, 0.0f);
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace wm
