// Frame time: scaled and unscaled delta, time scale, frame count.
#pragma once

#include <cstdint>

namespace wm {

class Time {
public:
    // Seconds of the last frame, times timeScale; what game logic counts timers with.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // 1 is normal speed; 0 freezes scaled time (unscaled timers still run).
    float timeScale = 1.0f;
    // Seconds since start, scaled and unscaled.
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    // Frames a second the window loop aims for; headless runs step 1/fixedRate exactly.
    int targetFrameRate = 60;
    int fixedRate = 60;
    // A hitch longer than this is clamped, so a stall never teleports the street. Seconds.
    float maximumDeltaTime = 0.3333f;

    float fixedStep() const { return 1.0f / float(fixedRate); }
    void Advance(float rawSeconds);
};

}  // namespace wm
