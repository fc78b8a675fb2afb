// TweenManager: creation of tweens and delayed calls, the per-frame advance, kills and sweeping.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ValueTween.h"

namespace wm {
namespace {

// Owns tweens and delayed calls in two sets of slots and steps them once a frame. Adopt and
// Schedule fill a free slot and return a handle made of slot and generation; Run steps the calls,
// then the tweens, then sweeps. Finishing, killing and cancelling only set flags, and Sweep later
// compacts the active lists, frees the slots and raises their generations, which ends old handles.
// A nested tween keeps its slot but is driven and freed by its sequence. Work created during a
// frame first moves in the next one.
constexpr const char* kHostName = "[Tweens]";

// Keeps the engine's manager alive in its persistent scene, so it dies with that engine.
class TweenHost final : public Component {
    WM_COMPONENT(TweenHost)

public:
    explicit TweenHost(Engine& engine) : manager_(std::make_unique<TweenManager>(engine)) {}
    TweenHost(const TweenHost& other) : Component(other) {}  // a copy drives nothing
    // Null in a copied host, so Get tests it before it accepts a host found in the scene.
    TweenManager* manager() const { return manager_.get(); }

private:
    std::unique_ptr<TweenManager> manager_;
};

using Channel = NodeTween::Channel;

}  // namespace

// --- life

TweenManager& TweenManager::Get() {
    static Engine* cachedEngine = nullptr;
    static Ref<TweenHost> cachedHost;  // reads null once its engine is gone, even if a new one reuses the address
    Engine& engine = Engine::Get();
    // The usual call ends here without a search of the scene. The pointer comparison notices a
    // different engine, the Ref notices that the host is gone.
    if (cachedEngine == &engine && cachedHost) return *cachedHost->manager();
    Node& root = engine.persistentScene().root();
    Node* node = root.FindChild(kHostName);
    TweenHost* host = node ? node->GetComponent<TweenHost>() : nullptr;
    if (!host || !host->manager()) {
        if (!node) node = root.AddChild(kHostName);
        host = node->AddComponent<TweenHost>(engine);
    }
    cachedEngine = &engine;
    cachedHost.Reset(host);
    return *host->manager();
}

// A manager built this way belongs to no engine: it counts its own frames and is stepped by hand
// through Advance.
TweenManager::TweenManager() = default;

TweenManager::TweenManager(Engine& engine) : engine_(&engine) { engine.AddSystem(this); }

TweenManager::~TweenManager() {
    if (engine_) engine_->RemoveSystem(this);
}

// Must give the same number that Run receives, since birthFrame is compared with it there.
std::int64_t TweenManager::CurrentFrame() const { return engine_ ? engine_->time.frameCount : frame_; }

// --- creation

Tween TweenManager::Refuse(const char* operation, const char* expected) {
    // The empty handle ignores settings chained onto it, so a refused creation needs no test by
    // the caller.
    Log::Error("TweenManager: {} expects {}", operation, expected);
    return Tween();
}

Tween TweenManager::Adopt(std::unique_ptr<TweenBase> tween, float duration) {
    // Written as a negation so that NaN is refused along with negative durations.
    if (!(duration >= 0.0f)) {
        Log::Error("TweenManager: a tween lasts 0 seconds or more, got {}", duration);
        return Tween();
    }
    tween->duration = duration;
    tween->birthFrame = CurrentFrame();
    std::uint32_t slot = 0;
    if (!freeTweens_.empty()) {
        slot = freeTweens_.back();
        freeTweens_.pop_back();
    } else {
        slot = std::uint32_t(tweens_.size());
        tweens_.emplace_back();
        // Room for every slot is set aside while growing, so FreeTween can push without
        // allocating. dying_ serves tweens and calls in turn and is sized for the larger of the
        // two.
        freeTweens_.reserve(tweens_.size());
        dying_.reserve(std::max(tweens_.size(), calls_.size()));
    }
    tweens_[slot].tween = std::move(tween);
    activeTweens_.push_back(slot);
    return Tween(this, slot, tweens_[slot].generation);
}

template <class T>
Tween TweenManager::MakeValueOf(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration) {
    if (!getter || !setter) return Refuse("To", "a getter and a setter");
    return Adopt(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

// MakeValueOf is a template defined in this source file, so code elsewhere reaches it through
// these overloads, one for each value type.
Tween TweenManager::MakeValue(TweenGetter<float> g, TweenSetter<float> s, float end, float duration) {
    return MakeValueOf(std::move(g), std::move(s), end, duration);
}
Tween TweenManager::MakeValue(TweenGetter<double> g, TweenSetter<double> s, double end, float duration) {
    return MakeValueOf(std::move(g), std::move(s), end, duration);
}
Tween TweenManager::MakeValue(TweenGetter<glm::vec2> g, TweenSetter<glm::vec2> s, glm::vec2 end, float duration) {
    return MakeValueOf(std::move(g), std::move(s), end, duration);
}
Tween TweenManager::MakeValue(TweenGetter<glm::vec3> g, TweenSetter<glm::vec3> s, glm::vec3 end, float duration) {
    return MakeValueOf(std::move(g), std::move(s), end, duration);
}
Tween TweenManager::MakeValue(TweenGetter<glm::vec4> g, TweenSetter<glm::vec4> s, glm::vec4 end, float duration) {
    return MakeValueOf(std::move(g), std::move(s), end, duration);
}

Tween TweenManager::Color(Object* target, TweenGetter<glm::vec4> getter, TweenSetter<glm::vec4> setter,
                          const glm::vec4& end, float duration) {
    // A null target leaves the tween unlinked. If creation was refused, SetLink does nothing and
    // the empty handle is returned.
    return MakeValueOf(std::move(getter), std::move(setter), end, duration).SetLink(target);
}

Tween TweenManager::Fill(Object* target, TweenGetter<float> getter, TweenSetter<float> setter, float end,
                         float duration) {
    // Tested before wrapping, because the lambda below is never empty and would hide a missing
    // setter from MakeValueOf.
    if (!setter) return Refuse("Fill", "a setter");
    TweenSetter<float> clamped = [set = std::move(setter)](float v) { set(std::clamp(v, 0.0f, 1.0f)); };
    // The end is clamped as well as each written value. With an end of 1.5 the fill would hit 1
    // partway and stand still for the rest of the time; the setter's clamp catches easing that
    // overshoots.
    return MakeValueOf(std::move(getter), std::move(clamped), std::clamp(end, 0.0f, 1.0f), duration).SetLink(target);
}

Tween TweenManager::LocalMove(Node* node, const glm::vec3& end, float duration) {
    if (!node) return Refuse("LocalMove", "a node");
    return Adopt(std::make_unique<NodeTween>(*node, Channel::LocalPosition, end), duration);
}

Tween TweenManager::LocalMoveX(Node* node, float end, float duration) {
    if (!node) return Refuse("LocalMoveX", "a node");
    // The mask writes x alone, so the zeros given for y and z never reach the node.
    return Adopt(std::make_unique<NodeTween>(*node, Channel::LocalPosition, glm::vec3(end, 0, 0), 0b001), duration);
}

Tween TweenManager::LocalMoveY(Node* node, float end, float duration) {
    if (!node) return Refuse("LocalMoveY", "a node");
    return Adopt(std::make_unique<NodeTween>(*node, Channel::LocalPosition, glm::vec3(0, end, 0), 0b010), duration);
}

Tween TweenManager::LocalMoveZ(Node* node, float end, float duration) {
    if (!node) return Refuse("LocalMoveZ", "a node");
    return Adopt(std::make_unique<NodeTween>(*node, Channel::LocalPosition, glm::vec3(0, 0, end), 0b100), duration);
}

Tween TweenManager::Move(Node* node, const glm::vec3& end, float duration) {
    if (!node) return Refuse("Move", "a node");
    return Adopt(std::make_unique<NodeTween>(*node, Channel::Position, end), duration);
}

Tween TweenManager::Scale(Node* node, const glm::vec3& end, float duration) {
    if (!node) return Refuse("Scale", "a node");
    return Adopt(std::make_unique<NodeTween>(*node, Channel::LocalScale, end), duration);
}

Tween TweenManager::Scale(Node* node, float end, float duration) { return Scale(node, glm::vec3(end), duration); }

Tween TweenManager::LocalRotate(Node* node, const glm::vec3& endDegrees, float duration, RotateMode mode) {
    if (!node) return Refuse("LocalRotate", "a node");
    // From 0 to 270 degrees, Fast turns 90 degrees the other way, while the euler channel counts
    // through all 270.
    Channel channel = mode == RotateMode::Fast ? Channel::LocalRotation : Channel::LocalEuler;
    return Adopt(std::make_unique<NodeTween>(*node, channel, endDegrees), duration);
}

Tween TweenManager::Rotate(Node* node, const glm::vec3& endDegrees, float duration, RotateMode mode) {
    if (!node) return Refuse("Rotate", "a node");
    Channel channel = mode == RotateMode::Fast ? Channel::Rotation : Channel::Euler;
    return Adopt(std::make_unique<NodeTween>(*node, channel, endDegrees), duration);
}

Sequence TweenManager::CreateSequence() {
    // The duration starts at 0 and grows as items are placed. A sequence left empty completes on
    // its first step.
    Tween t = Adopt(std::make_unique<SequenceTween>(), 0.0f);
    return Sequence(this, t.slot_, t.generation_);
}

void TweenManager::Nest(SequenceTween& sequence, double at, const Tween& child, const char* operation) {
    TweenBase* tween = child.Resolve();
    // Slot numbers have meaning only within their own manager, so a tween of another one cannot be
    // nested here.
    if (!tween || child.manager() != this) {
        Log::Error("Sequence: {} expects a live tween of the same manager", operation);
        return;
    }
    if (tween->parent || tween->started() || tween->elapsed() > 0.0) {
        Log::Error("Sequence: {} expects a tween that is neither playing nor in a sequence yet", operation);
        return;
    }
    // Walks from the sequence up through its parents. With B nested in A, appending A to B meets A
    // on the way up and is refused; otherwise the parent links would form a ring and Over would
    // recurse without end.
    for (const TweenBase* p = &sequence; p; p = p->parent) {
        if (p == tween) {
            Log::Error("Sequence: {} cannot nest a sequence inside itself", operation);
            return;
        }
    }
    // An endless tween has a span of 1e30, which would push the sequence's end out of reach.
    if (tween->loops < 0) {
        Log::Error("Sequence: {} got a tween that loops forever; it plays once", operation);
        tween->loops = 1;
    }
    sequence.Insert(at, *tween, child.slot_);
    sweepTweens_ = true;  // it leaves the top-level list
}

// --- kills and queries

TweenBase* TweenManager::FindTween(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= tweens_.size()) return nullptr;
    const TweenSlot& s = tweens_[slot];
    // A tween that is over reads as gone at once, although its slot is freed only by the next
    // sweep.
    if (s.generation != generation || !s.tween || s.tween->Over()) return nullptr;
    return s.tween.get();
}

void TweenManager::KillTween(TweenBase& tween, bool complete) {
    if (tween.Over()) return;
    // Finish writes the end values through the link, so a tween whose object is gone is killed
    // without it.
    if (complete && tween.LinkAlive()) tween.Finish();
    // Set after Finish, whose steps stop once Over reads true and would leave out OnComplete.
    tween.killed = true;
    sweepTweens_ = true;
}

int TweenManager::Kill(Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // By index: completing callbacks may start new tweens.
    for (std::size_t i = 0, n = activeTweens_.size(); i < n; ++i) {
        TweenBase* t = tweens_[activeTweens_[i]].tween.get();
        // Nested tweens are passed over even when they animate the target; a sequence is matched
        // by its own link.
        if (!t || t->parent || t->Over() || t->link() != target) continue;
        KillTween(*t, complete);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // The length is taken once, so tweens started by completion callbacks survive this call.
    for (std::size_t i = 0, n = activeTweens_.size(); i < n; ++i) {
        TweenBase* t = tweens_[activeTweens_[i]].tween.get();
        if (!t || t->parent || t->Over()) continue;
        KillTween(*t, complete);
        ++count;
    }
    return count;
}

// Paused tweens and those still waiting out their delay count too.
bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (std::uint32_t slot : activeTweens_) {
        const TweenBase* t = tweens_[slot].tween.get();
        if (t && !t->parent && !t->Over() && t->link() == target) return true;
    }
    return false;
}

// Counts instead of taking the list's size, because finished and newly nested tweens stay listed
// until the sweep.
int TweenManager::tweenCount() const {
    int count = 0;
    for (std::uint32_t slot : activeTweens_) {
        const TweenBase* t = tweens_[slot].tween.get();
        if (t && !t->parent && !t->Over()) ++count;
    }
    return count;
}

// --- delayed calls

DelayedCall TweenManager::Invoke(Object* owner, float delaySeconds, TweenCallback callback, bool ignoreTimeScale) {
    return Schedule(owner, delaySeconds, 0.0, false, std::move(callback), ignoreTimeScale);
}

DelayedCall TweenManager::InvokeRepeating(Object* owner, float delaySeconds, float intervalSeconds,
                                          TweenCallback callback, bool ignoreTimeScale) {
    // RunCall adds the interval until the remaining time is positive, so an interval of 0 would
    // loop forever.
    if (!(intervalSeconds > 0.0f)) {
        Log::Error("TweenManager: InvokeRepeating expects an interval above 0 seconds, got {}", intervalSeconds);
        return DelayedCall();
    }
    return Schedule(owner, delaySeconds, intervalSeconds, true, std::move(callback), ignoreTimeScale);
}

DelayedCall TweenManager::Schedule(Object* owner, double delay, double interval, bool repeat, TweenCallback callback,
                                   bool ignoreTimeScale) {
    if (!callback) {
        Log::Error("TweenManager: Invoke expects a callback");
        return DelayedCall();
    }
    if (!(delay >= 0.0)) {
        Log::Error("TweenManager: Invoke expects a delay of 0 seconds or more, got {}", delay);
        return DelayedCall();
    }
    std::uint32_t slot = 0;
    if (!freeCalls_.empty()) {
        slot = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        slot = std::uint32_t(calls_.size());
        calls_.emplace_back();
        freeCalls_.reserve(calls_.size());
        dying_.reserve(std::max(tweens_.size(), calls_.size()));
    }
    CallSlot& call = calls_[slot];
    call.callback = std::move(callback);
    call.owner.Reset(owner);
    // Remembers that there was an owner, so a reference that later reads null means a destroyed
    // owner and not a call made without one.
    call.owned = owner != nullptr;
    call.repeat = repeat;
    call.ignoreTimeScale = ignoreTimeScale;
    call.dead = false;
    call.remaining = delay;
    call.interval = interval;
    // Run skips a call in the frame of its birth, so even a delay of 0 fires in the next frame at
    // the earliest.
    call.birthFrame = CurrentFrame();
    activeCalls_.push_back(slot);
    return DelayedCall(this, slot, call.generation);
}

TweenManager::CallSlot* TweenManager::FindCall(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= calls_.size()) return nullptr;
    CallSlot& call = calls_[slot];
    return call.generation == generation && !call.dead ? &call : nullptr;
}

// Only marks the call, because a callback may cancel its own call and its function object must
// outlive the run.
void TweenManager::CancelCall(CallSlot& call) {
    call.dead = true;
    sweepCalls_ = true;
}

int TweenManager::CancelInvoke(Object* owner) {
    if (!owner) {
        Log::Error("TweenManager: CancelInvoke expects an owner");
        return 0;
    }
    int count = 0;
    for (std::uint32_t slot : activeCalls_) {
        CallSlot& call = calls_[slot];
        if (call.dead || !call.owned || call.owner.Get() != owner) continue;
        CancelCall(call);
        ++count;
    }
    return count;
}

int TweenManager::delayedCallCount() const {
    int count = 0;
    for (std::uint32_t slot : activeCalls_) count += calls_[slot].dead ? 0 : 1;
    return count;
}

// --- the frame

void TweenManager::AfterUpdate(Engine& engine) {
    Run(engine.time.deltaTime, engine.time.unscaledDeltaTime, engine.time.frameCount);
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    if (engine_) {
        Log::Error("TweenManager: Advance is for a manager without an engine; the engine advances this one");
        return;
    }
    // Raised before Run, so work created since the last step has an older birthFrame and moves
    // now, while work created by callbacks inside Run gets this number and waits.
    ++frame_;
    Run(deltaTime, unscaledDeltaTime, frame_);
}

void TweenManager::Run(double deltaTime, double unscaledDeltaTime, std::int64_t frame) {
    // Calls go first, so a tween that a call kills or pauses does not move in this frame. Sweeping
    // comes last, when the loops over the active lists have ended.
    RunCalls(deltaTime, unscaledDeltaTime, frame);
    RunTweens(deltaTime, unscaledDeltaTime, frame);
    Sweep();
}

void TweenManager::RunCalls(double deltaTime, double unscaledDeltaTime, std::int64_t frame) {
    // By index: callbacks may schedule more (a deque keeps every call where it is meanwhile).
    for (std::size_t i = 0, n = activeCalls_.size(); i < n; ++i) {
        CallSlot& call = calls_[activeCalls_[i]];
        if (call.dead || call.birthFrame == frame) continue;
        // The call of a destroyed owner ends without running its callback.
        if (call.owned && !call.owner)
            call.dead = true;
        else
            RunCall(call, call.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        sweepCalls_ = sweepCalls_ || call.dead;
    }
}

void TweenManager::RunCall(CallSlot& call, double seconds) {
    call.remaining -= seconds;
    // A long frame is caught up: with 0.1 s remaining, an interval of 0.25 and a step of 0.7,
    // remaining goes from -0.6 to -0.35, -0.1 and 0.15, and the callback runs three times.
    while (!call.dead && call.remaining <= kTweenTimeSlack) {
        if (call.repeat)
            call.remaining += call.interval;
        else
            call.dead = true;  // reads as finished inside its own callback
        call.callback();
        // The callback may have destroyed the owner, so this is asked before the loop can fire
        // again.
        if (call.owned && !call.owner) call.dead = true;
    }
}

void TweenManager::RunTweens(double deltaTime, double unscaledDeltaTime, std::int64_t frame) {
    for (std::size_t i = 0, n = activeTweens_.size(); i < n; ++i) {
        TweenBase* t = tweens_[activeTweens_[i]].tween.get();
        // Tweens killed, finished or nested since the last sweep are not stepped, only marked for
        // removal.
        if (!t || t->parent || t->Over()) {
            sweepTweens_ = true;
            continue;
        }
        if (t->paused || t->birthFrame == frame) continue;
        if (t->LinkAlive())
            t->Advance(t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        else
            t->killed = true;
        // A tween that ended in this step is thus swept in the same frame.
        sweepTweens_ = sweepTweens_ || t->Over();
    }
}

void TweenManager::Sweep() {
    // Compact first and free after: a dying callback's captures may start new tweens or calls.
    if (sweepTweens_) {
        // Cleared before freeing, so a kill made while captures are destroyed asks for another
        // sweep.
        sweepTweens_ = false;
        std::size_t keep = 0;
        // Compacts in place and keeps the order: the write position never passes the read
        // position, so no slot is overwritten before it is read.
        for (std::uint32_t slot : activeTweens_) {
            const TweenBase* t = tweens_[slot].tween.get();
            if (t && !t->parent && !t->Over())
                activeTweens_[keep++] = slot;
            else if (t && !t->parent)
                dying_.push_back(slot);  // nested tweens leave the list but die with their sequence
        }
        activeTweens_.resize(keep);
        // By index, because a destroyed capture may create tweens or calls, and the reserve on
        // dying_ can then move its storage.
        for (std::size_t i = 0; i < dying_.size(); ++i) FreeTween(dying_[i]);
        dying_.clear();
    }
    if (sweepCalls_) {
        sweepCalls_ = false;
        std::size_t keep = 0;
        for (std::uint32_t slot : activeCalls_) {
            if (!calls_[slot].dead)
                activeCalls_[keep++] = slot;
            else
                dying_.push_back(slot);
        }
        activeCalls_.resize(keep);
        for (std::size_t i = 0; i < dying_.size(); ++i) FreeCall(dying_[i]);
        dying_.clear();
    }
}

void TweenManager::FreeTween(std::uint32_t slot) {
    // Moved into a local so that the tween is destroyed on return, when its slot is already
    // renumbered and listed as free. Captures that create tweens as they die then find the
    // manager's lists in order.
    std::unique_ptr<TweenBase> dying = std::move(tweens_[slot].tween);
    ++tweens_[slot].generation;
    freeTweens_.push_back(slot);
    // The sequence is still held by the local here, so its items can be read. The slots alone are
    // passed on, without following pointers to children already freed.
    if (SequenceTween* sequence = dying ? dying->AsSequence() : nullptr)
        sequence->ForEachChildSlot([this](std::uint32_t child) { FreeTween(child); });
}

void TweenManager::FreeCall(std::uint32_t slot) {
    CallSlot& call = calls_[slot];
    TweenCallback dying = std::move(call.callback);
    // A moved-from std::function may still hold something, so the slot is emptied explicitly.
    call.callback = nullptr;
    call.owner.Reset();
    ++call.generation;
    freeCalls_.push_back(slot);
}

}  // namespace wm
