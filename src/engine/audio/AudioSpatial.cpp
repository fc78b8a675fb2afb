// Distance attenuation, panning and stereo balance for positional sounds.
#include "engine/audio/AudioSpatial.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace wm {
namespace {

// Turns a source's position relative to the listener into a gain and a pan, and a pan into left
// and right gains. Mix calls DistanceGain and Pan and scales both effects by the blend, while
// Stereo is a separate step on a finished pan. kNearest keeps the divisions by distance away from
// zero.
constexpr float kNearest = 1e-4f;

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

float AudioSpatial::DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloffMode mode) {
    float nearest = std::max(minDistance, kNearest);
    float farthest = std::max(maxDistance, nearest);
    if (!(distance > nearest)) return 1.0f;  // also NaN
    float d = std::min(distance, farthest);
    if (mode == AudioRolloffMode::Logarithmic) return nearest / d;
    // Equal limits leave no range to fade over, so a source beyond them is silent and the division
    // below does not meet zero.
    if (farthest <= nearest) return 0.0f;
    return (farthest - d) / (farthest - nearest);
}

float AudioSpatial::Pan(const ListenerPose& listener, const glm::vec3& source) {
    glm::vec3 toSource = source - listener.position;
    float distance = glm::length(toSource);
    float rightLength = glm::length(listener.right);
    if (distance < kNearest || rightLength < kNearest) return 0.0f;
    return std::clamp(glm::dot(toSource, listener.right) / (distance * rightLength), -1.0f, 1.0f);
}

SpatialMix AudioSpatial::Mix(const ListenerPose& listener, const glm::vec3& source, float spatialBlend,
                             float minDistance, float maxDistance, AudioRolloffMode mode) {
    float blend = Clamp01(spatialBlend);
    if (blend == 0.0f) return {};
    float distance = glm::length(source - listener.position);
    float gain = DistanceGain(distance, minDistance, maxDistance, mode);
    // A distance gain of 0.2 at blend 0.5 gives 1 + (0.2 - 1) * 0.5 = 0.6, and the pan is halved.
    return {1.0f + (gain - 1.0f) * blend, Pan(listener, source) * blend};
}

StereoGains AudioSpatial::Stereo(float pan) {
    float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    return {std::min(1.0f, 1.0f - p), std::min(1.0f, 1.0f + p)};
}

}  // namespace wm
