// ParticleEmitter: a small CPU particle system (gold bursts, fireflies, construction dust). Each
// frame it emits, moves and ages its particles; the renderer draws particles() as billboards.
//
// Playing: from Play() the emitter runs cycles of `duration` seconds, emitting rateOverTime
// particles a second plus the bursts of each cycle. A looping emitter repeats its cycles until
// Stop(); a non-looping one stops emitting after one cycle. isPlaying() turns false once it
// stopped emitting and its last particle died (at once on Stop()).
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/world/LiveList.h"

namespace wm {

struct Particle {
    glm::vec3 position{0.0f};  // world space, or the node's space when simulating locally
    glm::vec3 velocity{0.0f};  // units per second, same space
    float age = 0.0f;          // seconds since birth
    float lifetime = 1.0f;     // seconds it lives
    glm::vec4 color{1.0f};
    float size = 1.0f;   // world units across
    float phase = 0.0f;  // radians; sets apart the sway and twinkle of neighbours
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

class ParticleEmitter : public Component {
    WM_COMPONENT(ParticleEmitter)
public:
    enum class SimulationSpace { Local, World };

    // Seconds per cycle; 1 for a one-shot gold burst.
    float duration = 5.0f;
    bool loop = true;
    // Starts playing every time the object becomes active (pooled effects are shown to play).
    bool playOnAwake = true;
    float startDelay = 0.0f;
    // Particles a second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Cap on living particles; emissions beyond it are dropped.
    int maxParticles = 1000;

    // New particles: seconds they live, units per second, world units across, and colour. Size
    // and colour blend from the start to the end values over each particle's life.
    float startLifetime = 2.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    // Multiplies gravity (9.81 units/s² down); 0 floats, negative rises.
    float gravityModifier = 0.0f;
    // Emission shape: a cone around the node's up axis (half-angle, degrees) from a disc of radius.
    float shapeAngle = 25.0f;
    float shapeRadius = 0.1f;
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Units per second of a slow looping sway on top of the velocity (fireflies); 0 flies straight.
    float wander = 0.0f;
    // Seconds a new particle takes to fade in from clear; 0 appears at once.
    float fadeIn = 0.0f;
    // 0..1: how deep each particle's alpha pulses, a few times a second; 0 holds it steady.
    float twinkle = 0.0f;

    // Plays from the start of a cycle (also this node's child emitters when withChildren).
    void Play(bool withChildren = true);
    // Stops emitting; living particles finish their lives. clear also removes them.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every living particle.
    void Clear(bool withChildren = true);
    // Emits count particles at once (outside the cycle's schedule).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Every live emitter, for the draw pass.
    static const std::vector<ParticleEmitter*>& all();

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);
    void AdvanceCycle(float dt);
    void EmitScheduled(float from, float to);
    void Spawn();
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    LiveSlot live_;
};

}  // namespace wm
