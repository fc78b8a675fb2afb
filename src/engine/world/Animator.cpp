// Animator playback: clip time, event firing per pass, transitions and parameters.
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {
namespace {

// A tiny clip at a huge time step could loop without end; later passes are skipped.
constexpr int kMaxPassesPerFrame = 1000;
// A non-looping clip's time stops growing here, long after its last event.
constexpr float kMaxHeldTime = 1e7f;

// Steps a controller's current state through time, calling named handlers for the clip events the
// step crosses, then takes at most one transition. LateUpdate drives this: Advance moves the
// clock, FireRange picks events, Dispatch finds their handler, and TakeTransition tests the
// parameter values. Handlers may re-enter the animator, so the clock is stored before they run.
// Each state entry or rebind also bumps a generation counter, which tells an interrupted step to
// stop. Parameter values sit at the same indices as the controller's parameters.
bool Compare(AnimatorConditionMode mode, int value, int threshold) {
    switch (mode) {
        case AnimatorConditionMode::Equals: return value == threshold;
        case AnimatorConditionMode::NotEqual: return value != threshold;
        case AnimatorConditionMode::Greater: return value > threshold;
        case AnimatorConditionMode::Less: return value < threshold;
    }
    return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// The generation is bumped even when no controller is set, so a step that is firing events notices
// the rebind and stops.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    ++generation_;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    // A controller without states has default -1; state_ then stays -1 and state() gives null.
    if (controller_->defaultState() >= 0) Enter(controller_->defaultState());
}

std::string_view Animator::nodeName() const { return node() ? std::string_view(node()->name()) : std::string_view(); }

void Animator::SetInteger(std::string_view name, int value) {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0) {
        Log::Warning("Animator on '{}': no integer parameter '{}'", nodeName(), name);
        return;
    }
    values_[std::size_t(p)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0) {
        Log::Warning("Animator on '{}': no integer parameter '{}'", nodeName(), name);
        return 0;
    }
    return values_[std::size_t(p)];
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator on '{}': no state '{}' to play", nodeName(), stateName);
        return;
    }
    Enter(s, normalizedTime);
}

const AnimatorController::State* Animator::state() const {
    return controller_ && state_ >= 0 ? &controller_->states()[std::size_t(state_)] : nullptr;
}

// Entering fires no events; the next Advance starts its range at time_. For a 4 s clip entered at
// 2.25, a looping state gets passes_ 2 and time_ 1 s, while a non-looping one gets time_ 9 s.
void Animator::Enter(int s, float normalizedTime) {
    state_ = s;
    ++generation_;
    const auto& clip = controller_->states()[std::size_t(s)].clip;
    float n = std::max(normalizedTime, 0.0f);
    if (clip.loop) {
        passes_ = std::int64_t(std::floor(n));
        time_ = (n - std::floor(n)) * clip.length;
    } else {
        passes_ = 0;
        time_ = std::min(n * clip.length, kMaxHeldTime);
    }
}

std::string_view Animator::currentStateName() const {
    const auto* s = state();
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::normalizedTime() const {
    const auto* s = state();
    // AddState refuses lengths not above 0, so the division is sound. Non-looping clips keep
    // passes_ at 0 and run past 1 through time_ alone.
    return s ? float(passes_) + time_ / s->clip.length : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    const auto* s = state();
    if (!s) return {};
    return {s->name, normalizedTime(), s->clip.length, s->clip.loop};
}

void Animator::SetEventHandler(std::string name, EventHandler handler, Component* owner) {
    auto& list = handlers_.list;
    auto it = std::find_if(list.begin(), list.end(), [&](const Handler& h) { return h.name == name; });
    // The name is moved only after the search above has compared against it. The last field
    // records that an owner was given, so a destroyed owner can be told from none.
    Handler h{std::move(name), std::move(handler), Ref<Component>(owner), owner != nullptr};
    if (it != list.end())
        *it = std::move(h);
    else
        list.push_back(std::move(h));
}

void Animator::RemoveEventHandler(std::string_view name) {
    std::erase_if(handlers_.list, [&](const Handler& h) { return h.name == name; });
}

void Animator::OnEnable() {
    if (resetOnEnable_) Rebind();
    resetOnEnable_ = false;
}

// The reset waits for the next enable. A first enable resets nothing, so a state chosen by Play
// before it is kept.
void Animator::OnDisable() { resetOnEnable_ = !keepStateOnDisable; }

void Animator::LateUpdate(float dt) {
    const auto* s = state();
    if (!s) return;
    auto keepAlive = controller_;  // a handler may swap controllers while events fire
    Advance(dt * std::max(speed, 0.0f) * s->speed);
    // Transitions come after events, so a parameter set by a handler counts in the same frame. A
    // handler may also have removed the controller or disabled the animator, hence both checks.
    if (state() && IsActiveAndEnabled()) TakeTransition();
}

void Animator::Advance(float step) {
    const auto& s = *state();
    std::uint64_t generation = generation_;
    float from = time_;
    float to = time_ + step;
    if (!s.clip.loop) {
        // The clock is written before firing, so a handler's Play is not overwritten afterwards.
        time_ = std::min(to, kMaxHeldTime);
        FireRange(s, from, to, false, generation);
        return;
    }
    float length = s.clip.length;
    // One turn per clip pass. With length 1, time 0.8 and step 1.5, to is 2.3: the turns cover 0.8
    // to 1, 0 to 1 and 0 to 0.3, leaving time_ at 0.3 and passes_ two higher.
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        bool passEnds = to >= length;
        time_ = passEnds ? 0.0f : to;
        if (passEnds) ++passes_;
        if (!FireRange(s, from, passEnds ? length : to, passEnds, generation) || !passEnds) return;
        from = 0.0f;
        to -= length;
    }
    // Reached only when the pass limit runs out; the remaining time is folded into one pass
    // without firing its events.
    time_ = std::fmod(std::max(to, 0.0f), length);
}

bool Animator::FireRange(const AnimatorController::State& s, float from, float to, bool passEnds,
                         std::uint64_t generation) {
    for (const auto& e : s.clip.events) {
        // The range is half open, so an event exactly at to waits for the next step instead of
        // firing twice.
        bool inside = e.time >= from && e.time < to;
        // A finished pass also fires events at or beyond the clip's length, which the half-open
        // range leaves out.
        bool atEnd = passEnds && e.time >= s.clip.length;
        if (!inside && !atEnd) continue;
        Dispatch(e);
        // A handler may have switched states or turned the animator off.
        if (generation_ != generation || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& e) {
    for (std::size_t i = 0; i < handlers_.list.size(); ++i) {
        Handler& h = handlers_.list[i];
        if (h.name != e.functionName) continue;
        // The entry of a destroyed owner is removed here, when its event next comes up, and the
        // event is dropped.
        if (h.owned && !h.owner) {
            handlers_.list.erase(handlers_.list.begin() + std::ptrdiff_t(i));
            return;
        }
        EventHandler fn = h.fn;  // the handler may replace itself
        if (fn) fn(e);
        return;
    }
    Log::Debug("Animator on '{}': event '{}' has no handler", nodeName(), e.functionName);
}

// An empty condition list holds, which lets a transition depend on exit time alone.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions)
        if (!Compare(c.mode, values_[std::size_t(c.parameter)], c.threshold)) return false;
    return true;
}

void Animator::TakeTransition() {
    for (const auto& t : controller_->transitions()) {
        // Without the t.to test, an any-state transition whose conditions stay true would restart
        // its target every frame. A transition from a named state may lead back to itself.
        bool fromHere = t.from == state_ || (t.from == AnimatorController::kAnyState && t.to != state_);
        if (!fromHere) continue;
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        if (!Holds(t)) continue;
        Enter(t.to);
        return;
    }
}

}  // namespace wm
