// Tween handle: resolves its slot in the manager and forwards settings and controls.
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace wm {

// Names a tween by slot and generation instead of by pointer, and looks it up again on each call.
// Freeing a slot raises its generation, so an old handle resolves to null even when the slot holds
// a new tween. Settings are written straight into the resolved TweenBase, nested or not; Kill,
// Pause and Play go through Top, which turns nested tweens away.
Tween::Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
    : manager_(manager), slot_(slot), generation_(generation) {}

TweenBase* Tween::Resolve() const {
    TweenManager* m = manager_.Get();
    return m ? m->FindTween(slot_, generation_) : nullptr;
}

// Null without a message for a dead handle, and with an error for a nested tween: its sequence
// drives it through SeekTo, which does not look at the paused flag.
TweenBase* Tween::Top(const char* operation) const {
    TweenBase* t = Resolve();
    if (t && t->parent) {
        Log::Error("Tween: {} on a tween inside a sequence; control the sequence instead", operation);
        return nullptr;
    }
    return t;
}

bool Tween::IsPlaying() const {
    const TweenBase* t = Resolve();
    return t && !t->paused;
}

Tween& Tween::SetDelay(float seconds) {
    // The negated comparison also refuses NaN, which a test for seconds < 0 would let through.
    if (!(seconds >= 0.0f)) {
        Log::Error("Tween: SetDelay expects 0 seconds or more, got {}", seconds);
        return *this;
    }
    if (TweenBase* t = Resolve()) t->delay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (std::size_t(ease) >= std::size_t(Ease::Count)) {
        Log::Error("Tween: SetEase expects an Ease value, got {}", int(ease));
        return *this;
    }
    if (TweenBase* t = Resolve()) t->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (loops < -1 || loops == 0) {
        Log::Error("Tween: SetLoops expects -1 (forever) or 1 and more, got {}", loops);
        return *this;
    }
    if (TweenBase* t = Resolve()) {
        t->loops = loops;
        t->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (TweenBase* t = Resolve()) t->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenBase* t = Resolve()) t->relative = relative;
    return *this;
}

Tween& Tween::SetLink(Object* target) {
    TweenBase* t = Resolve();
    // NodeTween casts its link to Node, so a different target would break its reads and writes.
    if (t && t->linkFixed)
        Log::Error("Tween: SetLink on a node tween, which stays linked to its node");
    else if (t)
        t->SetLink(target);
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (TweenBase* t = Resolve()) t->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (TweenBase* t = Resolve()) t->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (TweenBase* t = Resolve()) t->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenBase* t = Top("Kill")) manager()->KillTween(*t, complete);
}

void Tween::Pause() {
    // The manager skips paused tweens, so elapsed time stands still and Play carries on from the
    // same spot.
    if (TweenBase* t = Top("Pause")) t->paused = true;
}

void Tween::Play() {
    if (TweenBase* t = Top("Play")) t->paused = false;
}

}  // namespace wm
