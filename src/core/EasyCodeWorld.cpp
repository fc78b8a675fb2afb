// EasyCode: rays, turning toward a point, the point under the pointer and random picks.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"

namespace wm {

RaycastHit EasyCode::Ray3D(const glm::vec3& start, const glm::vec3& director, float line) {
    // A zero vector has no direction to cast along, so it counts as a miss without asking physics.
    if (glm::dot(director, director) == 0.0f) return {};
    auto hit = Physics::Raycast(start, director, line);
    return hit ? *hit : RaycastHit{};
}

RaycastHit2D EasyCode::Ray2D(const glm::vec2&, const glm::vec2&, float) { return {}; }

// Makes one step of the turn, so it has to be called each frame until the target faces `t1`.
// `lerp` is an angle offset in degrees and `ladder` is the turning rate.
void EasyCode::LookAtPos(Node* t1, Node* target, float lerp, float ladder) {
    if (!t1 || !target) {
        Log::Error("EasyCode::LookAtPos: needs two nodes, got {} and {}", t1 ? t1->name() : "null",
                   target ? target->name() : "null");
        return;
    }
    glm::vec3 direction = t1->position() - target->position();
    // Depth is dropped before the distance test, so nodes that differ only in z count as being on
    // one spot.
    direction.z = 0.0f;
    // Like a normalised zero vector, two nodes on one spot give the angle 0.
    const bool apart = glm::length(direction) > 1e-5f;
    // With `t1` up and to the right at equal distances the angle is 45; a `lerp` of -90 makes the
    // goal -45.
    const float degrees = (apart ? std::atan2(direction.y, direction.x) * 57.29578f : 0.0f) + lerp;
    const glm::quat goal = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    // A 0.02 s frame with `ladder` 5 covers a tenth of the remaining turn. The clamp makes a long
    // frame land on the goal instead of overshooting.
    const float t = std::clamp(Engine::Get().time.deltaTime * ladder, 0.0f, 1.0f);
    target->SetRotation(glm::slerp(target->rotation(), goal, t));
}

glm::vec3 EasyCode::GetVector_CameraMain(const glm::vec3& targetPos) {
    const Camera* camera = Camera::main();
    if (!camera) return glm::vec3(0.0f);
    // Reusing the target's own depth puts the result on the plane where `targetPos` lies, as seen
    // by the camera.
    const float depth = camera->WorldToScreenPoint(targetPos).z;
    return camera->ScreenToWorldPoint(glm::vec3(Input::mousePosition(), depth));
}

std::optional<std::vector<int>> EasyCode::RandomCount(const std::vector<int>& list, int n) {
    // Tested before the check for zero, so an empty list with `n` 0 gives nothing rather than an
    // empty pick.
    if (n >= int(list.size())) return std::nullopt;
    if (n <= 0) return std::vector<int>{};
    std::vector<int> distinct = list;
    // `unique` only drops neighbouring repeats, so a sorted copy is needed; {5, 5, 2} counts as
    // two values.
    std::sort(distinct.begin(), distinct.end());
    // Fewer different values than asked for would never finish.
    if (std::unique(distinct.begin(), distinct.end()) - distinct.begin() < n) return std::nullopt;
    Random& random = Engine::Get().random;
    std::vector<int> picked;
    picked.reserve(std::size_t(n));
    // Draws from the original list and throws repeats away, so in {5, 5, 2} the value 5 holds two
    // of the three slots. The result keeps the order of drawing.
    while (int(picked.size()) < n) {
        const int value = list[std::size_t(random.Range(0, int(list.size())))];
        if (std::find(picked.begin(), picked.end(), value) == picked.end()) picked.push_back(value);
    }
    return picked;
}

}  // namespace wm
