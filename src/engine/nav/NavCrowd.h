// NavCrowd: the crowd of navigation agents walking one NavMesh, steered together by DetourCrowd
// (paths, local avoidance, separation).
//
// It updates in the engine's AfterUpdate phase, after every Update and before LateUpdate, and
// LateUpdate (a following camera, overlays) sees the new positions. Detour steps the crowd at most
// kStepsPerSecond times a second (every third frame at 60): its neighbour grid, corners and
// separation are most of a walker's cost, and walkers change course far more slowly than that.
// On the frames between, each agent is placed ahead along its velocity by the time since the
// last step, so it moves smoothly every frame. A destination or speed set during Update takes
// effect at the next step, at most two frames later. A frame with no scaled time (time scale 0)
// moves nobody. The newest live crowd is the one agents join when they come alive.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

class dtCrowd;
struct dtCrowdAgent;

namespace wm {

class NavMesh;
class NavMeshAgent;

class NavCrowd : public EngineSystem {
public:
    SystemSlot slot() const override { return SystemSlot::Navigation; }
    // Joins the engine's frame loop and takes in the live agents that have no crowd. Capacity is
    // the most agents at once (a busy street has about 300); no agent may be wider than
    // maxAgentRadius. The crowd must go before its engine; the mesh may go first (agents stop).
    NavCrowd(Engine& engine, NavMesh& mesh, int capacity = 1024, float maxAgentRadius = 0.5f);
    ~NavCrowd() override;
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The crowd agents join: the newest live one, or null.
    static NavCrowd* current();

    NavMesh* mesh() const { return mesh_; }
    int capacity() const { return capacity_; }
    // Agents on the mesh now (joined agents that found no mesh near them are not counted).
    int agentCount() const;
    // How far from the mesh an agent may come alive or warp and still be put on it (world units),
    // and how far off the mesh a destination may lie (it is moved to the nearest point).
    float placementRange = 1.0f;
    float destinationRange = 2.0f;

    void AfterUpdate(Engine& engine) override;

    static constexpr int kStepsPerSecond = 20;

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };

    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    bool Seat(NavMeshAgent& agent, const glm::vec3& near);
    void Unseat(NavMeshAgent& agent);
    bool RequestMove(NavMeshAgent& agent, const glm::vec3& target);
    void ResetMove(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);
    float RemainingDistance(const NavMeshAgent& agent) const;
    const dtCrowdAgent* Agent(const NavMeshAgent& agent) const;
    dtCrowdAgent* EditableAgent(const NavMeshAgent& agent);
    // Told by the mesh: drop the old Detour mesh / seat everyone on the new one / the mesh is gone.
    void ReleaseMesh();
    void SeatOnMesh();
    void ForgetMesh();

    Engine& engine_;
    NavMesh* mesh_;
    int capacity_;
    float maxAgentRadius_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;  // null while there is no built mesh
    std::vector<NavMeshAgent*> agents_;             // joined agents, seated or not
    std::uint64_t steps_ = 0;
    float sinceStep_ = 0.0f;  // seconds of frames since the crowd last moved its agents
};

}  // namespace wm
