// SequenceTween: plays its nested tweens and callbacks forward and back along its timeline.
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace wm {

// Keeps nested tweens and callbacks in a list sorted by start time and moves a playhead over it.
// Goto compares the new time with the last one and walks the list forward or backward, while the
// reached and done flags record how far each item has come in this pass. RewindItems clears the
// flags so that the next pass plays the items again.
void SequenceTween::Insert(double at, TweenBase& tween, std::uint32_t slot) {
    at = std::max(at, 0.0);
    Item item;
    item.at = at;
    // The end is fixed from the tween's settings as they are now: placed at 1 with delay 0.5 and
    // two rounds of 1 s, it ends at 3.5.
    item.end = at + tween.Span();
    item.tween = &tween;
    item.slot = slot;
    tween.parent = this;
    lastStart_ = at;
    duration = float(std::max(double(duration), item.end));
    Place(std::move(item));
}

void SequenceTween::InsertCallback(double at, TweenCallback callback) {
    Item item;
    item.at = item.end = std::max(at, 0.0);
    item.callback = std::move(callback);
    duration = float(std::max(double(duration), item.at));
    Place(std::move(item));
}

void SequenceTween::Place(Item item) {
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
    items_.insert(pos, std::move(item));
}

void SequenceTween::Goto(double time, bool notify) {
    // All links are checked before any item moves, because a node tween dereferences its link when
    // it is sought.
    if (!ChildrenAlive()) {
        killed = true;
        return;
    }
    if (time >= lastTime_)
        Forward(time, notify);
    else
        Backward(time);
    lastTime_ = time;
}

bool SequenceTween::ChildrenAlive() {
    for (const Item& item : items_) {
        if (!item.tween) continue;
        if (!item.tween->LinkAlive()) return false;
        if (SequenceTween* nested = item.tween->AsSequence(); nested && !nested->ChildrenAlive()) return false;
    }
    return true;
}

void SequenceTween::Forward(double time, bool notify) {
    for (Item& item : items_) {
        if (item.at > time + kTweenTimeSlack) break;
        if (item.done) continue;
        item.reached = true;
        // A callback's end equals its start, so it is through as soon as it is reached.
        bool through = time >= item.end - kTweenTimeSlack;
        item.done = through;
        // An item that is through gets its exact length however far the frame overshoots: from 1
        // to 1.5, time 1.7 seeks it to 0.5.
        if (item.tween)
            item.tween->SeekTo(through ? item.end - item.at : std::max(time - item.at, 0.0), notify);
        else if (notify && item.callback)
            item.callback();
        if (Over()) return;
    }
}

void SequenceTween::Backward(double time) {
    // Latest first, so that where items share a value the earliest one writes last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (!item.reached) continue;
        if (item.tween) item.tween->SeekTo(time - item.at, false);
        item.done = time >= item.end - kTweenTimeSlack;
        if (time < item.at - kTweenTimeSlack) item.reached = false;
    }
}

void SequenceTween::OnLoopRestart(bool notify) {
    // Finish the round that just ended (its last callbacks included), then start over.
    Forward(duration, notify);
    if (!Over()) RewindItems();
}

void SequenceTween::Rewind() {
    RewindItems();
    ResetPass();
}

void SequenceTween::RewindItems() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->reached && it->tween) it->tween->Rewind();
        it->reached = it->done = false;
    }
    // Below any start time, so the next Goto at 0 runs forward and reaches items placed at 0.
    lastTime_ = -1.0;
}

}  // namespace wm
