// Animator: runs an AnimatorController on its node: integer parameters, the current state and its
// clip time, transitions, and the clip's events, which call handlers registered by name.
//
// The animator advances in LateUpdate, so parameters set during Update take effect the same frame.
// Each frame: the clip time moves by dt x speed x the state's speed, firing every event it passes
// exactly once per pass of the clip (an event at time 0 fires on entering the state and at each
// loop); then the first transition whose conditions hold (and whose exit time is reached) is
// taken, at most one a frame. Disabling the animator pauses it; enabling it again starts over from
// the default state and parameter values unless keepStateOnDisable is set.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/world/AnimatorController.h"

namespace wm {

struct AnimatorStateInfo {
    std::string_view name;       // empty without a controller
    float normalizedTime = 0.0f;  // clip passes since entering: 0.5 halfway through the first
    float length = 0.0f;          // seconds
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Component {
    WM_COMPONENT(Animator)
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Multiplies every state's playback rate; 1 is normal, 0 holds the pose. Negative counts as 0.
    float speed = 1.0f;
    bool keepStateOnDisable = false;

    // Starts the controller from its default state with default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Unknown names are logged and ignored (reads give 0).
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    int parameterCount() const { return int(values_.size()); }

    // Jumps to a state at a normalised time (0 = its start), without a transition.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Back to the default state and parameter values.
    void Rebind();

    std::string_view currentStateName() const;
    float normalizedTime() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // Calls `handler` for clip events named `name` (replacing an earlier one). With an owner the
    // handler is dropped once the owner is destroyed. Handlers are not copied by Instantiate:
    // register them in Awake so each copy binds its own.
    void SetEventHandler(std::string name, EventHandler handler, Component* owner = nullptr);
    void RemoveEventHandler(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    struct Handler {
        std::string name;
        EventHandler fn;
        Ref<Component> owner;
        bool owned = false;
    };
    // Handlers belong to one animator; a copy starts without any.
    struct HandlerList {
        std::vector<Handler> list;
        HandlerList() = default;
        HandlerList(const HandlerList&) {}
        HandlerList& operator=(const HandlerList&) { return *this; }
    };

    const AnimatorController::State* state() const;
    void Enter(int state, float normalizedTime = 0.0f);
    void Advance(float step);
    bool FireRange(const AnimatorController::State& s, float from, float to, bool passEnds, std::uint64_t generation);
    void Dispatch(const AnimationEvent& e);
    void TakeTransition();
    bool Holds(const AnimatorController::Transition& t) const;
    std::string_view nodeName() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;
    int state_ = -1;
    float time_ = 0.0f;      // seconds into the current pass
    std::int64_t passes_ = 0;  // completed passes of a looping clip
    std::uint64_t generation_ = 0;  // bumps on every state entry
    bool resetOnEnable_ = false;
    HandlerList handlers_;
};

}  // namespace wm
