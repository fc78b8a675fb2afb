// AnimatorController: the state machine an Animator runs: integer parameters with defaults,
// states each playing a clip, and transitions taken when all their parameter conditions hold (and,
// optionally, once the clip has played to an exit time). Built once and shared by every animator
// that uses it, including copies made by Instantiate.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/AnimationClip.h"

namespace wm {

enum class AnimatorConditionMode { Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Equals;
    int threshold = 0;
};

class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        int defaultValue = 0;
    };
    struct State {
        std::string name;
        AnimationClip clip;  // events sorted by time
        float speed = 1.0f;  // multiplies the animator's speed
    };
    struct Condition {
        int parameter = 0;  // index into parameters()
        AnimatorConditionMode mode = AnimatorConditionMode::Equals;
        int threshold = 0;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of the source state at which it may leave
    };

    // Returns the parameter's index; a repeated name is logged and keeps its first definition.
    int AddParameter(std::string name, int defaultValue = 0);
    // Returns the state's index, or -1 (logged) for a repeated name or a clip length not above 0.
    // The first state added is the default one.
    int AddState(std::string name, AnimationClip clip, float speed = 1.0f);
    bool SetDefaultState(std::string_view name);
    // Conditions name parameters added before. "from" may be empty for a transition from any
    // state, which never re-enters the state it leads to. A transition needs a condition or an
    // exit time. Returns false (logged) on unknown names or a transition that needs neither.
    bool AddTransition(std::string_view from, std::string_view to, const std::vector<AnimatorCondition>& conditions,
                       bool hasExitTime = false, float exitTime = 1.0f);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    // Transitions in the order they are tried: from any state first, then those of `state`.
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = -1;
};

}  // namespace wm
