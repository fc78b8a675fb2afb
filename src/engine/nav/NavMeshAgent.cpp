// The agent component: settings, move requests, and following the crowd's simulation each frame.
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/nav/NavCrowd.h"

namespace wm {
namespace {

// A function-local static, built on first use, so the list exists whatever the order of static
// initialization. Each agent in it keeps its own index in liveIndex_.
std::vector<NavMeshAgent*>& Live() {
    static std::vector<NavMeshAgent*> live;
    return live;
}

// Closer than this to the destination counts as there even with no stopping distance, since the
// crowd's braking only approaches the point.
constexpr float kArriveDistance = 0.05f;
// A node moved by more than this (world units) since the crowd placed it was moved by hand.
constexpr float kMovedByHand = 1e-4f;
// Below this speed (units per second) the heading is left alone, so a halting agent does not spin.
constexpr float kTurnSpeed = 0.05f;
// Sine of the angle (a hundredth of a degree) within which an agent already faces its way: most
// walkers walk straight most of the time, and they are left as they are, with no trigonometry.
constexpr float kFacingSine = 1.75e-4f;

// The three states in which Detour still owes a path. Valid, failed and no-target states all give
// false.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

// Copies the settings and the two update flags only. Crowd, slot, list indices and destination
// start from their defaults, because two agents claiming one slot or one liveIndex_ would remove
// each other's entries.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other), updatePosition(other.updatePosition), updateRotation(other.updateRotation),
      settings_(other.settings_) {}

// Covers an agent destroyed while still enabled: the crowd and the live list both hold raw
// pointers to it, so both must drop it here.
NavMeshAgent::~NavMeshAgent() {
    if (crowd_) crowd_->Leave(*this);
    if (liveIndex_ >= 0) Forget();
}

const std::vector<NavMeshAgent*>& NavMeshAgent::liveAgents() { return Live(); }

// The index is read before push_back, so it is the place the agent is about to take. With no
// current crowd the agent just waits in the list.
void NavMeshAgent::OnEnable() {
    liveIndex_ = int(Live().size());
    Live().push_back(this);
    if (NavCrowd* crowd = NavCrowd::current()) crowd->Join(*this);
}

// stopped_ is cleared along with the destination, so an agent that was held is free to move when
// enabled again. The settings stay.
void NavMeshAgent::OnDisable() {
    if (crowd_) crowd_->Leave(*this);
    Forget();
    hasDestination_ = arrived_ = stopped_ = false;
}

// Removes in constant time by moving the last agent into the gap, so the list's order is not kept:
// of four agents, removing index 1 puts the one from index 3 there. The own index is reset last
// because an agent that is itself the last entry has it rewritten just before.
void NavMeshAgent::Forget() {
    auto& live = Live();
    if (liveIndex_ < 0) return;
    live[std::size_t(liveIndex_)] = live.back();
    live[std::size_t(liveIndex_)]->liveIndex_ = liveIndex_;
    live.pop_back();
    liveIndex_ = -1;
}

// --- settings

bool NavMeshAgent::SetPositive(float& field, float value, const char* what, bool allowZero) {
    // The finite check is what refuses infinity, which would pass the comparisons. A refused value
    // leaves the field as it was.
    bool ok = std::isfinite(value) && (allowZero ? value >= 0.0f : value > 0.0f);
    if (!ok) {
        Log::Error("NavMeshAgent on '{}': {} must be {}, got {}", node() ? node()->name() : "", what,
                   allowZero ? "zero or more" : "above zero", value);
        return false;
    }
    field = value;
    ParametersChanged();
    return true;
}

void NavMeshAgent::SetSpeed(float v) { SetPositive(settings_.speed, v, "speed", true); }
void NavMeshAgent::SetAcceleration(float v) { SetPositive(settings_.acceleration, v, "acceleration", true); }
void NavMeshAgent::SetAngularSpeed(float v) { SetPositive(settings_.angularSpeed, v, "angularSpeed", true); }
void NavMeshAgent::SetStoppingDistance(float v) { SetPositive(settings_.stoppingDistance, v, "stoppingDistance", true); }
void NavMeshAgent::SetRadius(float v) { SetPositive(settings_.radius, v, "radius", false); }
void NavMeshAgent::SetHeight(float v) { SetPositive(settings_.height, v, "height", false); }

void NavMeshAgent::SetObstacleAvoidance(ObstacleAvoidance quality) {
    settings_.avoidance = quality;
    ParametersChanged();
}

// Without a crowd there is nothing to update, and the change just stays in settings_.
void NavMeshAgent::ParametersChanged() {
    if (crowd_) crowd_->ApplyParameters(*this);
}

// --- moving

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // An agent can belong to a crowd without being seated on its mesh, so both are checked.
    if (!crowd_ || slot_ < 0) {
        Log::Warning("NavMeshAgent on '{}': not on a navigation mesh; SetDestination ignored", node()->name());
        return false;
    }
    if (!crowd_->RequestMove(*this, target)) {
        Log::Warning("NavMeshAgent on '{}': nothing walkable within {} of ({}, {}, {})", node()->name(),
                     crowd_->destinationRange, target.x, target.y, target.z);
        return false;
    }
    // AfterStep asks for zero speed while arrived_ is set, so an agent resting at its last goal
    // has to lose the flag to set off again.
    arrived_ = false;
    // Stands for no step at all, which makes remainingDistance measure anew instead of returning
    // the old path's length within the same crowd step.
    remainingStep_ = ~std::uint64_t(0);
    ParametersChanged();
    return true;
}

glm::vec3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : nextPosition(); }

// Leaves stopped_ alone: an agent that was held stays held for its next destination.
void NavMeshAgent::ResetPath() {
    if (crowd_) crowd_->ResetMove(*this);
    hasDestination_ = arrived_ = false;
    ParametersChanged();
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    ParametersChanged();
}

// Needs a Detour crowd but no seat, so an agent that is off the mesh can be brought onto it this
// way. The old destination is gone even when seating fails.
bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!crowd_ || !crowd_->crowd_) {
        Log::Warning("NavMeshAgent on '{}': no navigation mesh to warp onto", node()->name());
        return false;
    }
    crowd_->Unseat(*this);
    hasDestination_ = arrived_ = false;
    return crowd_->Seat(*this, position);
}

// --- state

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->Agent(*this) : nullptr;
    return hasDestination_ && ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->Agent(*this) : nullptr;
    return hasDestination_ && ag && Pending(ag->targetState);
}

// hasPath is true only with a Detour agent present, so it also guards the access to ag.
bool NavMeshAgent::isPathPartial() const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->Agent(*this) : nullptr;
    return hasPath() && ag->partial;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_ || !crowd_ || slot_ < 0) return 0.0f;
    if (pathPending()) return glm::distance(nextPosition(), destination_);
    // The length is measured at most once per crowd step, however many callers ask, and kept in
    // mutable fields until steps_ moves on.
    if (remainingStep_ != crowd_->steps_) {
        remaining_ = crowd_->RemainingDistance(*this);
        remainingStep_ = crowd_->steps_;
    }
    return remaining_;
}

glm::vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->Agent(*this) : nullptr;
    return ag ? ToVec(ag->vel) : glm::vec3(0.0f);
}

void NavMeshAgent::SetVelocity(const glm::vec3& v) {
    if (dtCrowdAgent* ag = crowd_ ? crowd_->EditableAgent(*this) : nullptr) {
        ag->vel[0] = v.x, ag->vel[1] = v.y, ag->vel[2] = v.z;
    }
}

glm::vec3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->Agent(*this) : nullptr;
    return ag ? ToVec(ag->npos) : (node() ? node()->position() : glm::vec3(0.0f));
}

// cornerVerts holds three floats per corner, nearest first, so its start is the next corner. With
// no corners left the agent's own position is given.
glm::vec3 NavMeshAgent::steeringTarget() const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->Agent(*this) : nullptr;
    if (!ag) return nextPosition();
    return ag->ncorners > 0 ? ToVec(ag->cornerVerts) : ToVec(ag->npos);
}

// --- frame step, driven by the crowd

void NavMeshAgent::BeforeStep() {
    glm::vec3 at = node()->position();
    // Compares with the position AfterStep read back from the node, so the crowd's own placement
    // does not count as a move by hand.
    bool moved = glm::distance(at, lastPosition_) > kMovedByHand;
    if (slot_ < 0) {
        if (moved) crowd_->Seat(*this, at);  // try again wherever it was put
        return;
    }
    // With updatePosition off the node is expected to be elsewhere than the agent, so its moves
    // must not drag the agent along.
    if (!moved || !updatePosition) return;
    // Saved before the agent gives up its seat, then requested again from the new place. If no
    // seat is found there, the destination is dropped.
    glm::vec3 keep = destination_;
    bool had = hasDestination_;
    crowd_->Unseat(*this);
    hasDestination_ = false;
    if (crowd_->Seat(*this, at) && had) crowd_->RequestMove(*this, keep);
}

// Needs a seated agent. Arrival is settled first, since it decides the speed wanted for the next
// step.
void NavMeshAgent::AfterStep(float dt, float ahead) {
    const dtCrowdAgent* ag = crowd_->Agent(*this);
    UpdateArrival();
    float wanted = stopped_ || arrived_ ? 0.0f : settings_.speed;
    // Parameters are pushed only when the wanted top speed differs from the applied one, such as 1
    // against 0 on arrival, not on each frame.
    if (wanted != appliedMaxSpeed_) crowd_->ApplyParameters(*this);
    if (updatePosition) {
        // Drawn ahead along the velocity: at 1 unit per second and 0.01 seconds ahead, the node
        // sits 0.01 units past the simulated position.
        node()->SetPosition(ToVec(ag->npos) + ToVec(ag->vel) * ahead);
        lastPosition_ = node()->position();
    }
    if (updateRotation) TurnToward(ToVec(ag->vel), dt);
}

// Decides arrival afresh on each call, so an agent pushed far enough from its goal walks back to
// it.
void NavMeshAgent::UpdateArrival() {
    const dtCrowdAgent* ag = crowd_->Agent(*this);
    if (!hasDestination_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        arrived_ = false;
        return;
    }
    // Only the last few corners are known each step; the end must be among them to be near.
    bool endKnown = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!endKnown) {
        arrived_ = false;
        return;
    }
    float left = 0.0f;
    glm::vec3 at = ToVec(ag->npos);
    for (int i = 0; i < ag->ncorners; ++i) {
        glm::vec3 c = ToVec(&ag->cornerVerts[i * 3]);
        left += glm::distance(at, c);
        at = c;
    }
    // Brake in time to halt at the stopping distance: v² / 2a before it.
    float v = glm::length(ToVec(ag->vel));
    // At speed 1 and acceleration 8 this is 1 / 16 = 0.0625, so with no stopping distance the
    // agent counts as arrived 0.1125 units before the end. Zero acceleration would divide by zero
    // and adds no distance.
    float braking = settings_.acceleration > 0.0f ? v * v / (2.0f * settings_.acceleration) : 0.0f;
    arrived_ = left <= std::max(settings_.stoppingDistance, kArriveDistance) + braking;
}

void NavMeshAgent::TurnToward(const glm::vec3& v, float dt) {
    glm::vec2 flat(v.x, v.z);
    const float speed = glm::length(flat);
    if (speed < kTurnSpeed) return;
    glm::vec3 f = node()->forward();
    const glm::vec2 facing(f.x, f.z);
    // The cross product is the sine of the angle times both lengths, so the test below scales its
    // limit by them instead of normalizing. It is also near zero when facing backwards, which the
    // dot product rules out.
    const float across = facing.x * flat.y - facing.y * flat.x;
    if (glm::dot(facing, flat) > 0.0f && std::abs(across) <= kFacingSine * glm::length(facing) * speed) return;
    // Yaw is measured from +z toward +x: 0 degrees along z, 90 along x.
    float current = glm::degrees(std::atan2(f.x, f.z));
    float target = glm::degrees(std::atan2(flat.x, flat.y));
    // Wraps the difference to -180..180 so the turn goes the short way: from 170 to -170 the raw
    // -340 becomes 20.
    float delta = std::remainder(target - current, 360.0f);
    // At 360 degrees per second and a 1/60 second frame this is 6 degrees, so a turn of 20 takes
    // four frames.
    float step = settings_.angularSpeed * dt;
    float yaw = current + std::clamp(delta, -step, step);
    // The rotation is replaced by pure yaw, so a turn drops any pitch or roll the node had.
    node()->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace wm
