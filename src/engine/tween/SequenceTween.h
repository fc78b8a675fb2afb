// SequenceTween: a timeline of nested tweens and callbacks played as one tween.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace wm {

class SequenceTween final : public TweenBase {
public:
    SequenceTween() { ease = Ease::Linear; }

    // Places a tween (already validated and owned by the manager in `slot`) at `at` seconds.
    void Insert(double at, TweenBase& tween, std::uint32_t slot);
    void InsertCallback(double at, TweenCallback callback);
    // Timeline end, where Append puts the next tween. Seconds.
    double end() const { return duration; }
    // Start of the last tween placed, where Join puts the next one. Seconds.
    double lastStart() const { return lastStart_; }
    void AppendInterval(double seconds) { duration = float(duration + std::max(seconds, 0.0)); }

    // Slots of the nested tweens, freed with the sequence.
    template <class Fn> void ForEachChildSlot(Fn&& fn) const {
        for (const Item& item : items_)
            if (item.tween) fn(item.slot);
    }

    void Rewind() override;
    SequenceTween* AsSequence() override { return this; }

private:
    struct Item {
        double at = 0.0;
        double end = 0.0;
        TweenBase* tween = nullptr;  // null for a callback
        std::uint32_t slot = 0;
        TweenCallback callback;
        bool reached = false;  // entered in this pass
        bool done = false;     // played through in this pass
    };

    void Capture() override { lastTime_ = -1.0; }
    void Render(float eased, bool notify) override { Goto(double(eased) * duration, notify); }
    void RenderEdge(bool atEnd, bool notify) override { Goto(atEnd ? double(duration) : 0.0, notify); }
    void OnLoopRestart(bool notify) override;

    void Goto(double time, bool notify);
    void Forward(double time, bool notify);
    void Backward(double time);
    void RewindItems();
    void Place(Item item);
    // A nested tween whose object is gone takes the whole sequence with it, silently.
    bool ChildrenAlive();

    std::vector<Item> items_;  // by start time; equal times keep their insertion order
    double lastTime_ = -1.0;   // playhead of the last Goto; -1 before the first
    double lastStart_ = 0.0;
};

}  // namespace wm
