// NavMeshAgent: moves its node over the navigation mesh toward a destination, as a walker does.
//
// The agent lives in the current NavCrowd while it is enabled on a live node: it comes alive at
// its node's position (snapped onto the mesh) with no destination; disabling it takes it off the
// mesh, so disabling and enabling again resets it. Each frame the node follows the agent: its
// position, and its heading turned toward the velocity at angularSpeed. Moving the node by hand
// puts the agent there, keeping its destination. x and z span the ground, y is up.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wm {

class NavCrowd;

class NavMeshAgent : public Component {
    WM_COMPONENT(NavMeshAgent)
public:
    // Local steering quality against other agents; None only separates and resolves overlaps.
    enum class ObstacleAvoidance { None, Low, Medium, Good, High };

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // --- settings (take effect at once)
    // Top speed, units per second; a customer strolls at about 1.
    float speed() const { return settings_.speed; }
    void SetSpeed(float unitsPerSecond);
    // Units per second², how fast it reaches its speed and brakes; 8 is brisk.
    float acceleration() const { return settings_.acceleration; }
    void SetAcceleration(float unitsPerSecond2);
    // Degrees per second the node turns toward its heading.
    float angularSpeed() const { return settings_.angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    // It stops once the path left is this short (world units); 0 walks right onto the destination.
    float stoppingDistance() const { return settings_.stoppingDistance; }
    void SetStoppingDistance(float distance);
    // Body for avoidance and separation, world units.
    float radius() const { return settings_.radius; }
    void SetRadius(float radius);
    float height() const { return settings_.height; }
    void SetHeight(float height);
    ObstacleAvoidance obstacleAvoidance() const { return settings_.avoidance; }
    void SetObstacleAvoidance(ObstacleAvoidance quality);
    // Whether the node takes the agent's position and turns toward its heading.
    bool updatePosition = true;
    bool updateRotation = true;

    // --- moving
    // Heads for the point of the mesh nearest `target`; false (logged) when the agent is off the
    // mesh or nothing walkable lies within the crowd's destinationRange of the target. A stopped
    // agent stays stopped until SetStopped(false).
    bool SetDestination(const glm::vec3& target);
    // The destination on the mesh, or the agent's position without one.
    glm::vec3 destination() const;
    // Drops the destination; the agent brakes to a halt.
    void ResetPath();
    // Holds the agent (it brakes at its acceleration) and lets it go on along the same path.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }
    // Puts the agent at `position` (snapped onto the mesh) at once, without a destination.
    bool Warp(const glm::vec3& position);

    // --- state
    bool isOnNavMesh() const { return slot_ >= 0; }
    bool hasPath() const;
    // A destination was set and its path is still being searched.
    bool pathPending() const;
    // The destination is off the reachable mesh: the path ends at the nearest reachable point.
    bool isPathPartial() const;
    // World units along the path to the destination (straight-line while the path is pending;
    // 0 without a destination).
    float remainingDistance() const;
    // World units per second.
    glm::vec3 velocity() const;
    // Sets the current velocity (zero halts it at once); steering goes on from there.
    void SetVelocity(const glm::vec3& velocity);
    // The agent's simulated position and the next corner it walks toward.
    glm::vec3 nextPosition() const;
    glm::vec3 steeringTarget() const;

    void OnEnable() override;
    void OnDisable() override;

    // Every live agent, for crowds coming alive after them.
    static const std::vector<NavMeshAgent*>& liveAgents();

private:
    friend class NavCrowd;
    struct Settings {
        float speed = 1.0f;
        float acceleration = 8.0f;
        float angularSpeed = 360.0f;
        float stoppingDistance = 0.0f;
        float radius = 0.2f;
        float height = 1.0f;
        ObstacleAvoidance avoidance = ObstacleAvoidance::Low;
    };
    bool SetPositive(float& field, float value, const char* what, bool allowZero);
    void ParametersChanged();
    void BeforeStep();
    // `ahead`: seconds since the crowd last moved its agents, which the agent is drawn ahead by.
    void AfterStep(float dt, float ahead = 0.0f);
    void UpdateArrival();
    void TurnToward(const glm::vec3& velocity, float dt);
    void Forget();

    Settings settings_;
    bool stopped_ = false;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool warnedOffMesh_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 lastPosition_{0.0f};   // where the node was last put (or tried to be seated)
    float appliedMaxSpeed_ = -1.0f;  // what the crowd currently has
    mutable float remaining_ = 0.0f;
    mutable std::uint64_t remainingStep_ = ~std::uint64_t(0);
    NavCrowd* crowd_ = nullptr;
    int slot_ = -1;       // index in the Detour crowd while on the mesh
    int listIndex_ = -1;  // place in the crowd's list of agents
    int liveIndex_ = -1;  // place in liveAgents()
};

}  // namespace wm
