// NodeTween: reads and writes the node's transform channel; rotations slerp or lerp euler angles.
#include "engine/tween/NodeTween.h"

#include "engine/core/Node.h"

namespace wm {

// Drives one transform channel of a node from the value it has when play begins to the end value.
// Capture reads the start and settles the end; Render and RenderEdge then blend and write, with
// quaternions for the two rotation channels and plain vectors for the rest. The constructor ties
// the tween to its node for good, because reads and writes go through that link.
NodeTween::NodeTween(Node& node, Channel channel, const glm::vec3& end, std::uint8_t axes)
    : channel_(channel), axes_(axes), to_(end) {
    SetLink(&node);
    linkFixed = true;
}

// Only called while the link is alive: the manager and sequences check it before every step.
Node& NodeTween::node() const { return *static_cast<Node*>(link()); }

glm::vec3 NodeTween::ReadVector() const {
    switch (channel_) {
        case Channel::LocalPosition: return node().localPosition();
        case Channel::Position: return node().position();
        case Channel::LocalScale: return node().localScale();
        case Channel::LocalEuler: return node().localEulerAngles();
        case Channel::Euler: return node().eulerAngles();
        default: return glm::vec3(0.0f);
    }
}

void NodeTween::WriteVector(const glm::vec3& v) const {
    glm::vec3 value = v;
    // A partial mask reads the node afresh and replaces the masked components alone: with 0b010, y
    // comes from v while x and z keep what the node has now.
    if (axes_ != kAllAxes) {
        value = ReadVector();
        for (int i = 0; i < 3; ++i)
            if (axes_ & (1u << i)) value[i] = v[i];
    }
    switch (channel_) {
        case Channel::LocalPosition: node().SetLocalPosition(value); break;
        case Channel::Position: node().SetPosition(value); break;
        case Channel::LocalScale: node().SetLocalScale(value); break;
        case Channel::LocalEuler: node().SetLocalEulerAngles(value); break;
        case Channel::Euler: node().SetEulerAngles(value); break;
        default: break;
    }
}

void NodeTween::WriteRotation(const glm::quat& q) const {
    if (channel_ == Channel::LocalRotation)
        node().SetLocalRotation(q);
    else
        node().SetRotation(q);
}

void NodeTween::Capture() {
    if (IsQuaternion()) {
        qFrom_ = channel_ == Channel::LocalRotation ? node().localRotation() : node().rotation();
        glm::quat turn(glm::radians(to_));
        // The turn stands on the right of qFrom_, so a relative rotation is about the node's own
        // axes as they are at capture.
        qTo_ = relative ? qFrom_ * turn : turn;
        return;
    }
    from_ = ReadVector();
    // to_ turns from an offset into an absolute value: start 2 and offset 3 give 5. A second
    // Capture would add the offset again.
    if (relative) to_ = from_ + to_;
}

void NodeTween::Render(float eased, bool) {
    if (IsQuaternion())
        WriteRotation(glm::slerp(qFrom_, qTo_, eased));  // glm's slerp takes the short way round
    else
        WriteVector(from_ + (to_ - from_) * eased);
}

void NodeTween::RenderEdge(bool atEnd, bool) {
    if (IsQuaternion())
        WriteRotation(atEnd ? qTo_ : qFrom_);
    else
        WriteVector(atEnd ? to_ : from_);
}

}  // namespace wm
