// AudioSpatial: how far and to which side a positional sound is heard; pure functions the audio
// system and the devices share.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace wm {

// How loudness falls with distance beyond minDistance.
//   Logarithmic: minDistance / distance, as the ear hears it; never quite silent.
//   Linear: 1 at minDistance down to 0 at maxDistance; far sounds vanish.
enum class AudioRolloffMode : std::uint8_t { Logarithmic, Linear };

// Where the listener stands and which way is its right (the camera's right for a street view).
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
};

struct SpatialMix {
    float gain = 1.0f;  // 0..1
    float pan = 0.0f;   // -1 left .. +1 right
};

struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;
};

class AudioSpatial {
public:
    // Loudness 0..1 at `distance` world units. Distances are sanitized: a minDistance below 0.0001
    // counts as 0.0001 and a maxDistance below minDistance as minDistance. Normal: 1 and 500.
    static float DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloffMode mode);
    // -1..+1: the share of the direction to the source along the listener's right. A source at the
    // listener, ahead or behind is centred.
    static float Pan(const ListenerPose& listener, const glm::vec3& source);
    // A source's mix: spatialBlend 0 is a plain sound (gain 1, centred), 1 fully positional.
    static SpatialMix Mix(const ListenerPose& listener, const glm::vec3& source, float spatialBlend, float minDistance,
                          float maxDistance, AudioRolloffMode mode);
    // Balance law for a stereo device: the centre plays both sides at full gain and a pan fades the
    // far side out, so plain sounds keep their loudness.
    static StereoGains Stereo(float pan);
};

}  // namespace wm
