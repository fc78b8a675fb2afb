// TweenManager: owns every running tween and delayed call and advances them once a frame.
//
// Reach it with TweenManager::Get(): the first call for an engine creates the manager on a node
// "[Tweens]" of the engine's persistent scene and registers it as an EngineSystem, so it lives
// exactly as long as that engine. It advances in the systems' AfterUpdate step (after every
// Update, before LateUpdate): first the delayed calls, then the tweens, each in creation order.
//
// Timing: something created during frame N first advances in frame N+1, so its clock starts when
// it was created; something created between frames (set-up code, tests) advances in the next one.
// With fixed 1/60 s steps a 0.5 s delayed call created in frame 10 fires in frame 40, and a 1 s
// tween created in frame 10 shows its end value, exactly, in frame 70.
//
// Targets: node tweens are linked to their node, other tweens to what SetLink names; a tween whose
// link is destroyed stops silently (no callback). Delayed calls stop silently with their owner;
// an inactive owner does not hold them back. Everything runs on the main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace wm {

class Node;

// How rotation tweens travel: the shortest way (never beyond 180 degrees), or lerping the euler
// angles as numbers, which may go the long way and turn beyond 360 degrees (a wheel spun to
// -1740 degrees turns almost five times). Names as DOTween's RotateMode.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

template <class T> using TweenGetter = std::function<T()>;
template <class T> using TweenSetter = std::function<void(T)>;

// Value types To() can tween.
template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                   std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                   std::is_same_v<T, glm::vec4>;

class TweenManager final : public Object, public EngineSystem {
public:
    SystemSlot slot() const override { return SystemSlot::Tweens; }
    // The manager of the running engine, created on first use (needs an Engine).
    static TweenManager& Get();

    // A manager no engine drives: call Advance yourself (benchmarks, tools).
    TweenManager();
    // Registered with `engine`, which must outlive it; Get() makes one of these for you.
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- values. Durations in seconds (normal values 0.1 to 1); the start value is read when play
    // begins. T is float, double, glm::vec2, vec3 or vec4 (a colour), taken from `end`.
    template <class T>
    Tween To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter, T end,
             float duration) {
        static_assert(kTweenable<T>, "To() tweens float, double, glm::vec2, glm::vec3 or glm::vec4");
        return MakeValue(std::move(getter), std::move(setter), end, duration);
    }
    // Tweens a variable in place; link it (SetLink) to the object that owns the variable.
    template <class T> Tween To(T* value, T end, float duration) {
        static_assert(kTweenable<T>, "To() tweens float, double, glm::vec2, glm::vec3 or glm::vec4");
        if (!value) return Refuse("To", "a value to tween");
        return MakeValue(TweenGetter<T>([value] { return *value; }), TweenSetter<T>([value](T v) { *value = v; }), end,
                         duration);
    }
    // Colour (r, g, b, a in 0..1) of `target`, through its accessors; dies with `target`.
    // A UI image's DOColor / DOFade wraps this.
    Tween Color(Object* target, TweenGetter<glm::vec4> getter, TweenSetter<glm::vec4> setter, const glm::vec4& end,
                float duration);
    // Fill amount (0..1, kept in range even by overshooting eases) of `target`; dies with `target`.
    // A UI image's DOFillAmount wraps this.
    Tween Fill(Object* target, TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration);

    // --- nodes
    Tween LocalMove(Node* node, const glm::vec3& end, float duration);
    Tween LocalMoveX(Node* node, float end, float duration);
    Tween LocalMoveY(Node* node, float end, float duration);
    Tween LocalMoveZ(Node* node, float end, float duration);
    // World position.
    Tween Move(Node* node, const glm::vec3& end, float duration);
    // Local scale; the float form is uniform.
    Tween Scale(Node* node, const glm::vec3& end, float duration);
    Tween Scale(Node* node, float end, float duration);
    // Euler angles in degrees, local or world.
    Tween LocalRotate(Node* node, const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    Tween Rotate(Node* node, const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);

    // An empty timeline; fill it in the frame it is created.
    Sequence CreateSequence();

    // Kills the tweens linked to `target` (with `complete`: each jumps to its end first).
    // Returns how many.
    int Kill(Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    // Running tweens (sequences count once) and delayed calls waiting.
    int tweenCount() const;
    int delayedCallCount() const;

    // --- delayed calls, owned by a node or component (or nothing: then only the handle stops it).
    // Game time by default; `ignoreTimeScale` counts unscaled seconds.
    DelayedCall Invoke(Object* owner, float delaySeconds, TweenCallback callback, bool ignoreTimeScale = false);
    // First after `delaySeconds`, then every `intervalSeconds` (> 0) until cancelled; a long frame
    // calls it once for every interval it covered.
    DelayedCall InvokeRepeating(Object* owner, float delaySeconds, float intervalSeconds, TweenCallback callback,
                                bool ignoreTimeScale = false);
    // Cancels every delayed call of `owner`; returns how many.
    int CancelInvoke(Object* owner);

    // --- driving
    // One frame for a manager without an engine. Seconds, scaled and unscaled.
    void Advance(float deltaTime, float unscaledDeltaTime);
    void AfterUpdate(Engine& engine) override;

private:
    friend class Tween;
    friend class Sequence;
    friend class DelayedCall;

    struct TweenSlot {
        std::unique_ptr<TweenBase> tween;
        std::uint32_t generation = 1;
    };
    struct CallSlot {
        TweenCallback callback;
        Ref<Object> owner;
        bool owned = false;
        bool repeat = false;
        bool ignoreTimeScale = false;
        bool dead = true;
        double remaining = 0.0;  // seconds to the next call
        double interval = 0.0;
        std::int64_t birthFrame = 0;
        std::uint32_t generation = 1;
    };

    Tween MakeValue(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration);
    Tween MakeValue(TweenGetter<double> getter, TweenSetter<double> setter, double end, float duration);
    Tween MakeValue(TweenGetter<glm::vec2> getter, TweenSetter<glm::vec2> setter, glm::vec2 end, float duration);
    Tween MakeValue(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 end, float duration);
    Tween MakeValue(TweenGetter<glm::vec4> getter, TweenSetter<glm::vec4> setter, glm::vec4 end, float duration);
    template <class T> Tween MakeValueOf(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration);
    Tween Adopt(std::unique_ptr<TweenBase> tween, float duration);
    static Tween Refuse(const char* operation, const char* expected);

    TweenBase* FindTween(std::uint32_t slot, std::uint32_t generation) const;
    CallSlot* FindCall(std::uint32_t slot, std::uint32_t generation);
    void KillTween(TweenBase& tween, bool complete);
    void Nest(SequenceTween& sequence, double at, const Tween& child, const char* operation);
    DelayedCall Schedule(Object* owner, double delay, double interval, bool repeat, TweenCallback callback,
                         bool ignoreTimeScale);
    void CancelCall(CallSlot& call);

    std::int64_t CurrentFrame() const;
    void Run(double deltaTime, double unscaledDeltaTime, std::int64_t frame);
    void RunCalls(double deltaTime, double unscaledDeltaTime, std::int64_t frame);
    void RunCall(CallSlot& call, double seconds);
    void RunTweens(double deltaTime, double unscaledDeltaTime, std::int64_t frame);
    void Sweep();
    void FreeTween(std::uint32_t slot);
    void FreeCall(std::uint32_t slot);

    Engine* engine_ = nullptr;
    std::int64_t frame_ = 0;  // own frame count when no engine drives it

    std::vector<TweenSlot> tweens_;
    std::vector<std::uint32_t> freeTweens_;  // capacity kept at tweens_.size(), so freeing never allocates
    std::vector<std::uint32_t> activeTweens_;  // top-level tweens, creation order
    std::deque<CallSlot> calls_;  // a deque: callbacks may schedule more calls while one runs
    std::vector<std::uint32_t> freeCalls_;
    std::vector<std::uint32_t> activeCalls_;
    std::vector<std::uint32_t> dying_;  // scratch for Sweep, capacity kept like the free lists
    bool sweepTweens_ = false;
    bool sweepCalls_ = false;
};

}  // namespace wm
