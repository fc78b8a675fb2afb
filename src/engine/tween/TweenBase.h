// TweenBase: the timing every tween shares (delay, duration, loops, easing, callbacks); what it
// animates lives in the derived classes. Internal to the tween module; the game holds `Tween` handles.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace wm {

using TweenCallback = std::function<void()>;

// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType : std::uint8_t { Restart, Yoyo };

class SequenceTween;

// Slack when comparing elapsed time with a due time, so that fixed steps that add up to a
// duration land on it despite float rounding. Seconds.
inline constexpr double kTweenTimeSlack = 1e-5;

class TweenBase {
public:
    virtual ~TweenBase() = default;

    // --- settings (set before the tween starts; the handle writes them)
    float delay = 0.0f;      // seconds before the first frame of play
    float duration = 0.0f;   // seconds of one round
    int loops = 1;           // rounds; -1 forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    bool relative = false;   // the end value is an offset from the start value
    bool paused = false;
    TweenCallback onStart, onUpdate, onComplete;

    // --- bookkeeping owned by the manager
    std::int64_t birthFrame = 0;        // frame it was created in; it first advances in the next one
    TweenBase* parent = nullptr;        // the sequence it is nested in, which then drives it
    bool killed = false;
    bool linkFixed = false;             // node tweens stay bound to their node; the handle may not relink

    // A tween that dies with an object: silently, once that object is destroyed.
    void SetLink(Object* target);
    bool LinkAlive() const { return !linked_ || link_; }
    Object* link() const { return link_.Get(); }

    // True once it finished (on its own) or was killed; a nested tween lives as long as its sequence.
    bool Over() const { return killed || (parent ? parent->Over() : complete_); }
    bool started() const { return captured_; }
    // Seconds since it was created, delay included, as far as it has been played.
    double elapsed() const { return elapsed_; }
    // Delay plus every round; a very large number when looping forever. Seconds.
    double Span() const;

    // Moves the playhead to `time` seconds after creation (delay included). With `notify` the
    // start, update and complete callbacks fire; sequences seek without them when going back.
    void SeekTo(double time, bool notify);
    void Advance(double seconds) { SeekTo(elapsed_ + seconds, true); }
    // Jumps to the end (of the current round when looping forever) and fires the callbacks.
    void Finish();
    // Back to the start values, ready for another pass of its sequence (no callbacks).
    virtual void Rewind();

    virtual SequenceTween* AsSequence() { return nullptr; }

protected:
    // Reads the start values, once, when play begins (after the delay).
    virtual void Capture() {}
    // Shows eased progress (0 start, 1 end; beyond for overshooting eases).
    virtual void Render(float eased, bool notify) = 0;
    // Shows exactly the start or the end values.
    virtual void RenderEdge(bool atEnd, bool notify) = 0;
    // A Restart loop wrapped from the end of one round to the start of the next.
    virtual void OnLoopRestart(bool notify) { (void)notify; }
    // Forgets the pass: the next play fires start and complete again.
    void ResetPass();

private:
    // Plays within the rounds: `rounds` is play time over duration (2.25: a quarter into round 3).
    void PlayRound(double rounds, bool notify);
    void Fire(const TweenCallback& callback);
    void Complete(bool notify);
    bool EndsAtStart() const;

    Ref<Object> link_;
    bool linked_ = false;
    double elapsed_ = 0.0;
    std::int64_t round_ = 0;
    bool captured_ = false;
    bool startFired_ = false;
    bool complete_ = false;
};

}  // namespace wm
