// TimedBoost: a boost that runs for a set length of play time and then ends: the all-shop double,
// the more-people boost and the superstar show each run on one.
#pragma once

namespace wm {

class TimedBoost {
public:
    // `running` is the flag the rest of the game reads to know the boost is on (PlanMgr's
    // allDouble, isMorePeople, isSuperDancing); the boost sets and clears it.
    TimedBoost(float length, bool& running) : length_(length), running_(&running) {}

    bool running() const { return *running_; }
    // Seconds; 120 for the double, 300 for more people, 60 for the show.
    float length() const { return length_; }
    float elapsed() const { return elapsed_; }
    float left() const { return length_ - elapsed_; }
    // Share of the length still to run, 1 at the start; below 0 on the step that ends it.
    float leftShare() const { return left() / length_; }

    // On from the beginning.
    void Start() {
        elapsed_ = 0.0f;
        *running_ = true;
    }
    // On from the time already run (0, or what SetElapsed put back from a save).
    void SwitchOn() { *running_ = true; }
    // Sets the time run without switching it on or off.
    void SetElapsed(float elapsed) { elapsed_ = elapsed; }
    // Off, with nothing run.
    void Stop() {
        elapsed_ = 0.0f;
        *running_ = false;
    }
    // Adds `dt` seconds to a running boost; false when it is off. The boost is over once more than
    // its length has run; the caller ends it with Stop, after what it shows on that last step.
    bool Run(float dt) {
        if (!*running_) return false;
        elapsed_ += dt;
        return true;
    }
    bool over() const { return elapsed_ > length_; }

private:
    float length_;
    float elapsed_ = 0.0f;
    bool* running_;
};

}  // namespace wm
