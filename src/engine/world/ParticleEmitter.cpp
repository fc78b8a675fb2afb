// Particle emission schedule and simulation.
#include "engine/world/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace wm {
namespace {

LiveList<ParticleEmitter>& Emitters() {
    static LiveList<ParticleEmitter> list;
    return list;
}

Random& Dice() {
    static Random fallback(7);  // only an emitter driven outside any engine gets here
    return Engine::Exists() ? Engine::Get().random : fallback;
}

constexpr float kGravity = 9.81f;
constexpr int kMaxCyclesPerFrame = 1000;

}  // namespace

// Without children fn runs on this emitter alone; with them it runs depth first on every emitter
// of this node, siblings of this one included, and then of the nodes below. Disabled emitters and
// inactive nodes are not filtered out.
template <class Fn>
void ParticleEmitter::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    auto visit = [&fn](const Node& n, auto& self) -> void {
        for (auto& c : n.components())
            if (auto* e = dynamic_cast<ParticleEmitter*>(c.get())) fn(*e);
        for (auto& child : n.children()) self(*child, self);
    };
    visit(*node(), visit);
}

void ParticleEmitter::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleEmitter& e) {
        if (e.playing_ && e.emitting_) return;  // already running: playing again does not restart
        e.playing_ = e.emitting_ = true;
        e.delayLeft_ = std::max(e.startDelay, 0.0f);
        e.cycleTime_ = 0.0f;
        e.emitDebt_ = 0.0f;
        e.particles_.reserve(std::size_t(std::clamp(e.maxParticles, 0, 100000)));
    });
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleEmitter& e) {
        e.playing_ = e.emitting_ = false;
        if (clear) e.particles_.clear();
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleEmitter& e) { e.particles_.clear(); });
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::OnEnable() {
    Emitters().Add(this, live_);
    if (playOnAwake) Play(false);
}

void ParticleEmitter::OnDisable() {
    Emitters().Remove(live_);
    Stop(false, true);  // a hidden effect loses its particles
}

const std::vector<ParticleEmitter*>& ParticleEmitter::all() { return Emitters().items(); }

// Emission comes first, so a new particle is aged and moved by the full dt in the frame of its
// birth. Simulate() runs even when stopped, so leftover or hand-emitted particles still finish,
// and playing_ drops only after it has removed the last one.
void ParticleEmitter::Update(float dt) {
    if (dt <= 0.0f) return;
    if (playing_ && emitting_) AdvanceCycle(dt);
    Simulate(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::AdvanceCycle(float dt) {
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    float cycle = std::max(duration, 1e-3f);
    for (int i = 0; i < kMaxCyclesPerFrame && dt > 0.0f && emitting_; ++i) {
        // Splits dt at cycle ends: at 4.9 s of a 5 s loop, a dt of 0.3 schedules 4.9 to 5.0,
        // wraps, then schedules 0 to 0.2, so bursts near either end are kept.
        bool reachesEnd = dt >= cycle - cycleTime_;
        float step = reachesEnd ? cycle - cycleTime_ : dt;
        EmitScheduled(cycleTime_, cycleTime_ + step);
        dt -= step;
        if (!reachesEnd) {
            cycleTime_ += step;
            break;
        }
        if (loop) {
            cycleTime_ = 0.0f;
        } else {
            cycleTime_ = cycle;
            emitting_ = false;
        }
    }
}

void ParticleEmitter::EmitScheduled(float from, float to) {
    // The window includes its start and excludes its end, so a burst on the border of two steps
    // fires once, and one at time 0 fires as each cycle begins.
    for (const auto& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    emitDebt_ += std::max(rateOverTime, 0.0f) * (to - from);
    // Whole particles are paid out and the fraction is carried: at 10 a second and a dt of 0.016
    // the debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    int due = int(emitDebt_);
    emitDebt_ -= float(due);
    Emit(due);
}

void ParticleEmitter::Spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    Random& dice = Dice();
    // Uniform over the cone's cap of directions, and over the disc's area.
    float cosTheta = glm::mix(1.0f, std::cos(glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f))), dice.Value());
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = dice.Range(0.0f, glm::two_pi<float>());
    glm::vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    float r = shapeRadius * std::sqrt(dice.Value());
    float phiDisc = dice.Range(0.0f, glm::two_pi<float>());
    glm::vec3 from(r * std::cos(phiDisc), 0.0f, r * std::sin(phiDisc));

    Particle p;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.color = startColor;
    p.size = startSize;
    p.phase = dice.Range(0.0f, glm::two_pi<float>());
    // World particles take the node's pose at birth and ignore its later moves; local ones stay in
    // node space. Only rotation is applied to the velocity, so node scale does not change the
    // speed.
    if (simulationSpace == SimulationSpace::World) {
        p.position = node()->TransformPoint(from);
        p.velocity = node()->rotation() * dir * startSpeed;
    } else {
        p.position = from;
        p.velocity = dir * startSpeed;
    }
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
    if (particles_.empty()) return;
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(node()->rotation()) * gravity;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is simulated this
            // frame too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (wander > 0.0f) {
            const float a = p.age, f = p.phase;
            const glm::vec3 sway(std::sin(a * 1.1f + f), 0.5f * std::sin(a * 1.7f + f * 2.3f),
                                 std::cos(a * 0.8f + f * 1.3f));
            p.position += sway * wander * dt;
        }
        float t = p.age / p.lifetime;
        // Rebuilt from the start and end colours each frame, so the fade and twinkle factors below
        // do not build up from frame to frame.
        p.color = glm::mix(startColor, endColor, t);
        if (fadeIn > 0.0f) p.color.a *= std::min(p.age / fadeIn, 1.0f);
        if (twinkle > 0.0f)
            p.color.a *= 1.0f - std::clamp(twinkle, 0.0f, 1.0f) * (0.5f + 0.5f * std::sin(p.age * 6.0f + p.phase));
        p.size = glm::mix(startSize, endSize, t);
        ++i;
    }
}

}  // namespace wm
