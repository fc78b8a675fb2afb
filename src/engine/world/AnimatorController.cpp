// Building and validating animator state machines.
#include "engine/world/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wm {

// Builds the tables an animator runs from, resolving names to indices and rejecting bad entries
// with a log message. Parameters and states have to be added before the transitions that name
// them, because AddTransition looks them up at once. Entries are only appended to the parameter
// and state tables, so stored indices stay valid. Transitions are kept in the order they are to be
// tried.
int AnimatorController::AddParameter(std::string name, int defaultValue) {
    if (int existing = FindParameter(name); existing >= 0) {
        Log::Error("AnimatorController: parameter '{}' is defined twice", name);
        return existing;
    }
    parameters_.push_back({std::move(name), defaultValue});
    return int(parameters_.size()) - 1;
}

int AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
    if (FindState(name) >= 0) {
        Log::Error("AnimatorController: state '{}' is defined twice", name);
        return -1;
    }
    // Written as a negation so that a NaN length is refused too.
    if (!(clip.length > 0.0f)) {
        Log::Error("AnimatorController: state '{}' needs a clip length above 0 seconds, got {}", name, clip.length);
        return -1;
    }
    // Firing walks the events in stored order, so they must be sorted; the stable sort keeps
    // events with equal times in the order they were given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // A negative speed becomes 0, which holds the state's clip still.
    states_.push_back({std::move(name), std::move(clip), std::max(speed, 0.0f)});
    if (defaultState_ < 0) defaultState_ = 0;
    return int(states_.size()) - 1;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    int s = FindState(name);
    if (s < 0) {
        Log::Error("AnimatorController: no state '{}' to make the default", name);
        return false;
    }
    defaultState_ = s;
    return true;
}

// The transition is assembled in a local and inserted only after every check, so a failed call
// leaves the table unchanged.
bool AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       const std::vector<AnimatorCondition>& conditions, bool hasExitTime,
                                       float exitTime) {
    Transition t;
    t.from = from.empty() ? kAnyState : FindState(from);
    t.to = FindState(to);
    // FindState's failure value equals kAnyState, so a misspelt source would pass for any state if
    // from were not also tested for being empty.
    if ((!from.empty() && t.from < 0) || t.to < 0) {
        Log::Error("AnimatorController: transition '{}' -> '{}' names an unknown state", from, to);
        return false;
    }
    for (const auto& c : conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) {
            Log::Error("AnimatorController: transition '{}' -> '{}' tests unknown parameter '{}'", from, to,
                       c.parameter);
            return false;
        }
        t.conditions.push_back({p, c.mode, c.threshold});
    }
    if (conditions.empty() && !hasExitTime) {
        Log::Error("AnimatorController: transition '{}' -> '{}' needs a condition or an exit time", from, to);
        return false;
    }
    t.hasExitTime = hasExitTime;
    t.exitTime = exitTime;
    // Any-state transitions are tried first; keep them in front, each group in insertion order.
    auto firstOwn = std::find_if(transitions_.begin(), transitions_.end(),
                                 [](const Transition& x) { return x.from != kAnyState; });
    // Inserting at firstOwn puts an any-state transition behind the earlier ones of its kind. With
    // any-state A and own B stored, adding any-state C gives A, C, B.
    transitions_.insert(t.from == kAnyState ? firstOwn : transitions_.end(), std::move(t));
    return true;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

// Names must match exactly; -1 means not found.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

}  // namespace wm
