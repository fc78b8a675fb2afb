// Tween: the weak handle the game keeps to a running tween (DOTween's Tween). Settings chain:
//   TweenManager::Get().LocalMove(node, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
// Once the tween has finished or was killed the handle reads as not alive and ignores every call.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/TweenBase.h"

namespace wm {

class TweenManager;

class Tween {
public:
    Tween() = default;

    // False once finished, killed, or dead with its target (and for an empty handle).
    bool IsAlive() const { return Resolve() != nullptr; }
    // Alive and not paused.
    bool IsPlaying() const;

    // --- settings; call before the tween starts playing (the frame after it was created)
    // Seconds to wait before playing; usually 0 to 1.
    Tween& SetDelay(float seconds);
    // Default kDefaultEase (OutQuad).
    Tween& SetEase(Ease ease);
    // Rounds of play; -1 loops forever. Yoyo plays every second round backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time, so it keeps moving while the game's time scale is 0 (paused screens).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The end value is an offset added to the value at the start.
    Tween& SetRelative(bool relative = true);
    // Dies silently with this node or component (node tweens are linked to their node for good).
    Tween& SetLink(Object* target);

    // --- callbacks: start once play begins (after the delay), update on every frame of play,
    // complete once at the end; all run inside the frame loop, in the frame it happens.
    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);

    // Stops it where it is; with `complete` it first jumps to its end value and calls OnComplete.
    // Tweens nested in a sequence are killed with their sequence.
    void Kill(bool complete = false);
    void Pause();
    void Play();

protected:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation);
    TweenBase* Resolve() const;
    TweenManager* manager() const { return manager_.Get(); }

private:
    TweenBase* Top(const char* operation) const;

    Ref<TweenManager> manager_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace wm
