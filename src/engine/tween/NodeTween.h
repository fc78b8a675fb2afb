// NodeTween: tweens a node's position, scale or rotation, local or in the world.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenBase.h"

namespace wm {

class Node;

class NodeTween final : public TweenBase {
public:
    enum class Channel : std::uint8_t {
        LocalPosition,
        Position,
        LocalScale,
        LocalRotation,     // shortest way (quaternion)
        Rotation,
        LocalEuler,        // euler degrees lerped as numbers: may go the long way and turn many times
        Euler,
    };
    static constexpr std::uint8_t kAllAxes = 0b111;

    // `end` is a position, a scale or euler angles in degrees; `axes` masks which of x, y, z are
    // written (bit 0 x), so a move along y leaves x and z to other tweens.
    NodeTween(Node& node, Channel channel, const glm::vec3& end, std::uint8_t axes = kAllAxes);

private:
    void Capture() override;
    void Render(float eased, bool notify) override;
    void RenderEdge(bool atEnd, bool notify) override;

    Node& node() const;
    glm::vec3 ReadVector() const;
    void WriteVector(const glm::vec3& v) const;
    void WriteRotation(const glm::quat& q) const;
    bool IsQuaternion() const { return channel_ == Channel::LocalRotation || channel_ == Channel::Rotation; }

    Channel channel_;
    std::uint8_t axes_;
    glm::vec3 from_{0.0f};
    glm::vec3 to_{0.0f};
    glm::quat qFrom_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qTo_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace wm
