// TweenBase: playhead, delay, rounds of Restart and Yoyo loops, easing and callbacks.
#include "engine/tween/TweenBase.h"

#include <algorithm>

namespace wm {

// Turns a time since creation into what the tween shows. SeekTo takes off the delay, captures the
// start values on first play, then hands over to PlayRound within the rounds or to Complete at the
// end. A callback or a render may kill the tween, so Over is asked again before the next step.
void TweenBase::SetLink(Object* target) {
    link_.Reset(target);
    linked_ = target != nullptr;
}

double TweenBase::Span() const {
    if (loops < 0) return 1e30;
    return double(delay) + double(duration) * loops;
}

void TweenBase::SeekTo(double time, bool notify) {
    elapsed_ = time;
    double play = time - delay;
    if (play < -kTweenTimeSlack) {
        // Waiting out the delay, or a sequence seeking back before this tween began.
        if (captured_) RenderEdge(false, false);
        round_ = 0;
        return;
    }
    if (!captured_) {
        captured_ = true;
        Capture();
    }
    if (!startFired_) {
        startFired_ = true;
        if (notify) Fire(onStart);
        if (Over()) return;
    }
    play = std::max(play, 0.0);
    // A zero duration completes at once, even when looping forever, which also keeps the division
    // below from dividing by zero.
    if (duration <= 0.0f || (loops >= 0 && play >= double(duration) * loops - kTweenTimeSlack))
        Complete(notify);
    else
        PlayRound(play / duration, notify);
}

void TweenBase::PlayRound(double rounds, bool notify) {
    auto round = std::int64_t(rounds);
    if (round > round_ && loopType == LoopType::Restart) {
        OnLoopRestart(notify);
        if (Over()) return;
    }
    round_ = round;
    // Odd yoyo rounds mirror progress before easing, so they retrace the same curve: rounds 1.25
    // gives p 0.25 and eases 0.75.
    bool forward = loopType == LoopType::Restart || round % 2 == 0;
    float p = std::clamp(float(rounds - double(round)), 0.0f, 1.0f);
    Render(EvaluateEase(ease, forward ? p : 1.0f - p), notify);
    if (Over()) return;
    if (notify) Fire(onUpdate);
}

void TweenBase::Complete(bool notify) {
    std::int64_t last = loops > 0 ? loops - 1 : 0;
    if (last > round_ && loopType == LoopType::Restart) {
        OnLoopRestart(notify);
        if (Over()) return;
    }
    round_ = last;
    RenderEdge(!EndsAtStart(), notify);
    if (Over()) return;
    if (notify) Fire(onUpdate);
    // Over asks a nested tween's parent only, so complete_ is tested here to keep OnComplete to
    // once a pass.
    if (Over() || complete_) return;
    complete_ = true;  // before the callback, so the tween already reads as finished inside it
    if (notify) Fire(onComplete);
}

bool TweenBase::EndsAtStart() const { return loopType == LoopType::Yoyo && loops > 0 && (loops - 1) % 2 == 1; }

void TweenBase::Finish() {
    // An endless tween in its third round (round_ 2) gets 3 loops, which makes Span finite and
    // ends it with that round.
    if (loops < 0) loops = int(round_) + 1;
    SeekTo(Span(), true);
}

void TweenBase::Rewind() {
    if (captured_) RenderEdge(false, false);
    ResetPass();
}

// captured_ stays set: later passes reuse the first start values.
void TweenBase::ResetPass() {
    elapsed_ = 0.0;
    round_ = 0;
    startFired_ = false;
    complete_ = false;
}

void TweenBase::Fire(const TweenCallback& callback) {
    if (callback) callback();
}

}  // namespace wm
