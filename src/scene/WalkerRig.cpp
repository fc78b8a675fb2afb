// WalkerRig: the parts of a figure and where they join.
#include "scene/WalkerRig.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/world/MeshRenderer.h"
#include "scene/art/StreetArt.h"
#include "scene/art/WalkerArt.h"
#include "street/WalkerPose.h"

namespace wm {
namespace {

// Only the hips cast the figure's contact shadow; the parts would add blobs of their own.
Node* Part(Node* parent, const char* name, const std::string& mesh, const glm::vec3& at) {
    Node* n = parent->AddChild(name);
    n->AddComponent<MeshRenderer>(mesh)->castShadows = false;
    n->SetLocalPosition(at);
    return n;
}

}  // namespace

// Builds the figure from one right-hand set of joints: the left limbs take the same offsets with x
// negated, and both sides share a mesh. Positions are local to the parent node, so the shoulder
// offset counts from the body's origin at hip height, not from the ground.
WalkerRig WalkerRig::Build(Node* parent, const std::string& name, int role) {
    const art::WalkerJoints joints = art::WalkerArt::Joints(role);
    const glm::vec3 mirror(-1.0f, 1.0f, 1.0f);
    WalkerRig rig;
    rig.root = parent->AddChild(name);
    rig.root->AddComponent<MeshRenderer>(StreetArt::WalkerMesh(role));
    // The body has to stay the first part added, since the header promises it as child 0.
    rig.body = Part(rig.root, "body", StreetArt::WalkerPart(role, "body"), {0.0f, joints.hip.y, 0.0f});
    rig.legL = Part(rig.root, "legL", StreetArt::WalkerPart(role, "leg"), joints.hip * mirror);
    rig.legR = Part(rig.root, "legR", StreetArt::WalkerPart(role, "leg"), joints.hip);
    // Arms hang from the body, so they follow when it moves; the legs stay with the hips.
    rig.armL = Part(rig.body, "armL", StreetArt::WalkerPart(role, "arm"), joints.shoulder * mirror);
    rig.armR = Part(rig.body, "armR", StreetArt::WalkerPart(role, "arm"), joints.shoulder);
    return rig;
}

// Replaces each limb's local rotation with a turn about x: 25 puts the legs at 25 and -25 and the
// arms at -20 and 20, each against the leg on its side.
void WalkerRig::Stride(float degrees) const {
    const auto turn = [](Node* n, float x) { n->SetLocalRotation(glm::quat(glm::radians(glm::vec3(x, 0.0f, 0.0f)))); };
    turn(legL, degrees);
    turn(legR, -degrees);
    turn(armL, -degrees * 0.8f);
    turn(armR, degrees * 0.8f);
}

WalkerPose* WalkerRig::AddPose() const {
    auto* pose = root->AddComponent<WalkerPose>();
    pose->body = body;
    pose->legL = legL;
    pose->legR = legR;
    pose->armL = armL;
    pose->armR = armR;
    return pose;
}

}  // namespace wm
