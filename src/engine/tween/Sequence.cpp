// Sequence handle: places tweens, intervals and callbacks on its timeline before it plays.
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"

namespace wm {

// Building calls of the sequence handle. They ask Editable for the SequenceTween, which it hands
// out only until play begins, and do nothing when it returns null. Tweens pass through the
// manager's Nest, which validates them; intervals and callbacks go straight onto the timeline. The
// handle is returned either way, so a chain carries on after a refused step.
SequenceTween* Sequence::Editable(const char* operation) const {
    TweenBase* t = Resolve();
    SequenceTween* sequence = t ? t->AsSequence() : nullptr;
    if (!sequence) return nullptr;  // finished or killed: like every dead handle, ignored
    // A sequence waiting out its delay has elapsed time but has not started yet, so both are
    // tested.
    if (sequence->started() || sequence->elapsed() > 0.0) {
        Log::Error("Sequence: {} on a sequence that is already playing", operation);
        return nullptr;
    }
    return sequence;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceTween* s = Editable("Append")) manager()->Nest(*s, s->end(), tween, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending A (1 s) and B, a joined tween starts at 1 with B. Intervals and callbacks do
    // not move lastStart.
    if (SequenceTween* s = Editable("Join")) manager()->Nest(*s, s->lastStart(), tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (SequenceTween* s = Editable("Insert")) manager()->Nest(*s, seconds, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTween* s = Editable("AppendInterval")) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (SequenceTween* s = Editable("AppendCallback")) s->InsertCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, TweenCallback callback) {
    if (SequenceTween* s = Editable("InsertCallback")) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace wm
