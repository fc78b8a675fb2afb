// AnimationClip: a timed clip of an animator state: its length, whether it loops, and the named
// events it raises at given times (a building's "sink" and "rise" in its reform animation).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wm {

struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float at, std::string function, int intValue = 0, float floatValue = 0.0f, std::string text = {})
        : time(at), functionName(std::move(function)), intParameter(intValue), floatParameter(floatValue),
          stringParameter(std::move(text)) {}

    float time = 0.0f;         // seconds into the clip, 0..length
    std::string functionName;  // the handler it calls, by name
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds, above 0
    bool loop = true;
    std::vector<AnimationEvent> events;  // any order; the controller sorts them by time
};

}  // namespace wm
