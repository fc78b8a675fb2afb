// The crowd: seating agents on the mesh, move requests, and the per-frame DetourCrowd step.
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace wm {
namespace {

// Live crowds in construction order: the constructor appends, the destructor erases, and current()
// reads the back, so when the newest crowd goes the one built before it takes over.
std::vector<NavCrowd*>& Crowds() {
    static std::vector<NavCrowd*> crowds;
    return crowds;
}

// Sizes the stack buffers in RemainingDistance; a path with more corners has its tail estimated by
// a straight line.
constexpr int kMaxRemainingCorners = 32;

// Detour's sample presets, from cheap to thorough: adaptive divisions, rings, depth.
void SetAvoidancePresets(dtCrowd& crowd) {
    const unsigned char presets[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    // Each pass copies slot 0 as its base. Slot 0 is itself rewritten in the first pass, which is
    // harmless because every field changed here is set again for each preset.
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p;
        std::memcpy(&p, crowd.getObstacleAvoidanceParams(0), sizeof(p));
        p.velBias = 0.5f;
        p.adaptiveDivs = presets[i][0];
        p.adaptiveRings = presets[i][1];
        p.adaptiveDepth = presets[i][2];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

}  // namespace

void NavCrowd::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavCrowd::NavCrowd(Engine& engine, NavMesh& mesh, int capacity, float maxAgentRadius)
    : engine_(engine), mesh_(&mesh), capacity_(std::max(capacity, 1)), maxAgentRadius_(std::max(maxAgentRadius, 0.01f)) {
    if (capacity < 1 || !(maxAgentRadius > 0.0f))
        Log::Error("NavCrowd: capacity {} and agent radius {} must be positive; using {} and {}", capacity,
                   maxAgentRadius, capacity_, maxAgentRadius_);
    engine_.AddSystem(this);
    mesh_->crowds_.push_back(this);
    Crowds().push_back(this);
    // Runs while agents_ is still empty, so it only creates the Detour crowd; the Join calls below
    // then seat each agent.
    SeatOnMesh();
    for (NavMeshAgent* agent : NavMeshAgent::liveAgents())
        if (!agent->crowd_) Join(*agent);
}

NavCrowd::~NavCrowd() {
    while (!agents_.empty()) Leave(*agents_.back());
    // mesh_ is null when the mesh went first and called ForgetMesh, so there is no list to leave.
    if (mesh_) std::erase(mesh_->crowds_, this);
    std::erase(Crowds(), this);
    engine_.RemoveSystem(this);
}

NavCrowd* NavCrowd::current() { return Crowds().empty() ? nullptr : Crowds().back(); }

int NavCrowd::agentCount() const {
    return int(std::count_if(agents_.begin(), agents_.end(), [](const NavMeshAgent* a) { return a->slot_ >= 0; }));
}

// Freeing the whole crowd makes single removals needless, but every slot must be reset because the
// indices refer to the freed crowd. Agents stay joined and keep their destination, which lets
// SeatOnMesh resume their walks.
void NavCrowd::ReleaseMesh() {
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
    crowd_.reset();
}

void NavCrowd::SeatOnMesh() {
    if (!mesh_ || !mesh_->IsBuilt()) return;
    // Held locally until init succeeds, so a failure never leaves a half-built crowd in crowd_.
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity_, maxAgentRadius_, mesh_->detourMesh())) {
        Log::Error("NavCrowd: Detour could not set up a crowd of {} agents", capacity_);
        return;
    }
    SetAvoidancePresets(*crowd);
    *crowd->getEditableFilter(0) = mesh_->filter();
    crowd_ = std::move(crowd);
    for (NavMeshAgent* a : agents_) {
        // The flag is cleared first and only RequestMove sets it again, so an agent that cannot be
        // seated or routed on the new mesh ends up with no destination.
        glm::vec3 keep = a->destination_;
        bool had = a->hasDestination_;
        a->hasDestination_ = false;
        if (Seat(*a, a->node()->position()) && had) RequestMove(*a, keep);
    }
}

void NavCrowd::ForgetMesh() {
    ReleaseMesh();
    mesh_ = nullptr;
}

void NavCrowd::Join(NavMeshAgent& agent) {
    agent.crowd_ = this;
    agent.listIndex_ = int(agents_.size());
    agents_.push_back(&agent);
    if (agent.radius() > maxAgentRadius_)
        Log::Warning("NavMeshAgent on '{}': radius {} is above the crowd's largest, {}", agent.node()->name(),
                     agent.radius(), maxAgentRadius_);
    // Without a built mesh the agent just waits in agents_ until SeatOnMesh seats it.
    if (crowd_) Seat(agent, agent.node()->position());
}

// Constant-time removal: the last agent moves into the gap. With four agents, removing index 1
// puts the one from index 3 there and updates its listIndex_. The leaving agent's own index is
// cleared last, since it may itself be the last entry.
void NavCrowd::Leave(NavMeshAgent& agent) {
    Unseat(agent);
    auto i = std::size_t(agent.listIndex_);
    agents_[i] = agents_.back();
    agents_[i]->listIndex_ = int(i);
    agents_.pop_back();
    agent.crowd_ = nullptr;
    agent.listIndex_ = -1;
}

bool NavCrowd::Seat(NavMeshAgent& agent, const glm::vec3& near) {
    agent.lastPosition_ = near;
    if (!crowd_) return false;
    auto onMesh = mesh_->SamplePosition(near, placementRange);
    if (!onMesh) {
        // Warns once per agent until a seating succeeds, so repeated failures do not flood the
        // log.
        if (!agent.warnedOffMesh_)
            Log::Warning("NavMeshAgent on '{}': no navigation mesh within {} of ({}, {}, {})", agent.node()->name(),
                         placementRange, near.x, near.y, near.z);
        agent.warnedOffMesh_ = true;
        return false;
    }
    // Zeroed parameters are enough to obtain a slot; ApplyParameters needs that slot and fills in
    // the real values below.
    dtCrowdAgentParams params{};
    agent.slot_ = crowd_->addAgent(&onMesh->x, &params);
    if (agent.slot_ < 0) {
        Log::Error("NavMeshAgent on '{}': the crowd is full ({} agents)", agent.node()->name(), capacity_);
        return false;
    }
    agent.warnedOffMesh_ = false;
    agent.appliedMaxSpeed_ = -1.0f;
    ApplyParameters(agent);
    // With updatePosition off the node stays where it is, although its crowd agent starts at the
    // snapped mesh point.
    if (agent.updatePosition) agent.node()->SetPosition(*onMesh);
    agent.lastPosition_ = agent.node()->position();
    return true;
}

void NavCrowd::Unseat(NavMeshAgent& agent) {
    if (agent.slot_ >= 0 && crowd_) crowd_->removeAgent(agent.slot_);
    agent.slot_ = -1;
}

void NavCrowd::ApplyParameters(NavMeshAgent& agent) {
    if (agent.slot_ < 0) return;
    const auto& s = agent.settings_;
    dtCrowdAgentParams p{};
    p.radius = s.radius;
    p.height = s.height;
    p.maxAcceleration = s.acceleration;
    // A stopped or arrived agent gets zero speed but keeps its slot, so its neighbours still steer
    // around it.
    p.maxSpeed = agent.stopped_ || agent.arrived_ ? 0.0f : s.speed;
    // Walkers only need to see the neighbours they could bump into within a stride or two; in a
    // dense crowd every unit of range costs grid queries and separation terms.
    p.collisionQueryRange = s.radius * 4.0f;
    p.pathOptimizationRange = s.radius * 30.0f;
    p.separationWeight = 2.0f;
    // No visibility shortcuts (a ray cast per agent per step): the street's mesh is a few large
    // polygons, so a corridor is already short and its corners straight.
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (s.avoidance != NavMeshAgent::ObstacleAvoidance::None) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // The setting minus one indexes the slots filled by SetAvoidancePresets: value 1 picks
        // preset 0, value 4 picks preset 3.
        p.obstacleAvoidanceType = static_cast<unsigned char>(int(s.avoidance) - 1);
    }
    crowd_->updateAgentParameters(agent.slot_, &p);
    agent.appliedMaxSpeed_ = p.maxSpeed;
}

bool NavCrowd::RequestMove(NavMeshAgent& agent, const glm::vec3& target) {
    if (agent.slot_ < 0 || !crowd_) return false;
    const float half[3] = {destinationRange, destinationRange, destinationRange};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero ref when no polygon lies in the search box, so both are
    // tested. A failed request leaves the previous destination untouched.
    if (dtStatusFailed(mesh_->query()->findNearestPoly(&target.x, half, &mesh_->filter(), &ref, nearest)) || !ref)
        return false;
    if (!crowd_->requestMoveTarget(agent.slot_, ref, nearest)) return false;
    // Stores the snapped point on the mesh, which can differ from the requested target.
    agent.destination_ = {nearest[0], nearest[1], nearest[2]};
    agent.hasDestination_ = true;
    return true;
}

// Clears only the crowd's target; the agent's destination_ and hasDestination_ are left to the
// caller.
void NavCrowd::ResetMove(NavMeshAgent& agent) {
    if (agent.slot_ >= 0 && crowd_) crowd_->resetMoveTarget(agent.slot_);
}

const dtCrowdAgent* NavCrowd::Agent(const NavMeshAgent& agent) const {
    return agent.slot_ >= 0 && crowd_ ? crowd_->getAgent(agent.slot_) : nullptr;
}

dtCrowdAgent* NavCrowd::EditableAgent(const NavMeshAgent& agent) {
    return agent.slot_ >= 0 && crowd_ ? crowd_->getEditableAgent(agent.slot_) : nullptr;
}

float NavCrowd::RemainingDistance(const NavMeshAgent& agent) const {
    if (agent.slot_ < 0 || !crowd_) return 0.0f;
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.slot_);  // findCorners only reads the corridor
    // The corners of the whole corridor, not only the few the crowd steers by.
    float verts[kMaxRemainingCorners * 3];
    unsigned char flags[kMaxRemainingCorners];
    dtPolyRef polys[kMaxRemainingCorners];
    dtPathCorridor& corridor = ag->corridor;
    int n = corridor.findCorners(verts, flags, polys, kMaxRemainingCorners, mesh_->query(), &mesh_->filter());
    glm::vec3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
    float sum = 0.0f;
    // Adds up the legs from the agent through each corner: from (0,0,0) by (3,0,0) to (3,0,4)
    // gives 3 + 4 = 7.
    for (int i = 0; i < n; ++i) {
        glm::vec3 c(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
        sum += glm::distance(at, c);
        at = c;
    }
    // A full buffer without the end flag means the path goes on, so the straight line to the
    // target is added; the result is then a lower estimate.
    if (n == kMaxRemainingCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
        const float* t = corridor.getTarget();
        sum += glm::distance(at, glm::vec3(t[0], t[1], t[2]));
    }
    return sum;
}

void NavCrowd::AfterUpdate(Engine& engine) {
    float dt = engine.time.deltaTime;
    if (!crowd_ || dt <= 0.0f) return;
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->BeforeStep();
    sinceStep_ += dt;
    // A hair under the period, so three 1/60 s frames make one step.
    if (sinceStep_ >= 1.0f / float(kStepsPerSecond) - 1e-4f) {
        // Passes all the time gathered, not a fixed period: at 60 frames a second that is about
        // 0.05 s, while one 0.2 s frame makes a single longer step.
        crowd_->update(sinceStep_, nullptr);
        sinceStep_ = 0.0f;
        ++steps_;
    }
    // On a step frame sinceStep_ is 0; on the next two at 60 frames a second it is about 0.017 and
    // 0.033.
    for (std::size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]->slot_ >= 0) agents_[i]->AfterStep(dt, sinceStep_);
}

}  // namespace wm
