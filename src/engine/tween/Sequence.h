// Sequence: the handle of a timeline of tweens and callbacks that plays as one tween
// (DOTween's Sequence). Build it in the frame it is created, then treat it like any tween:
//   auto s = TweenManager::Get().CreateSequence();
//   s.Append(tw.Scale(node, 1.2f, 0.2f)).Append(tw.Scale(node, 1.0f, 0.1f)).AppendCallback(done);
// Nested tweens are driven by the sequence: their delay and loops count, their ignore-time-scale
// and pause do not. Callbacks inside fire when the playhead passes them going forward. The
// sequence dies silently as soon as the object of any tween in it is destroyed.
#pragma once

#include "engine/tween/Tween.h"

namespace wm {

class SequenceTween;

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween placed last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    // Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float seconds, TweenCallback callback);

private:
    friend class TweenManager;
    using Tween::Tween;
    SequenceTween* Editable(const char* operation) const;
};

}  // namespace wm
