// Input queue and per-frame pointer, touch and key state.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {

namespace {

// Turns queued pointer and key events into state that is read during one frame. The feeding
// methods only append to queue_; Advance, which works once per frame number, clears the one-frame
// flags and then applies events in order until one has to wait. The static queries read the result
// through Get(), which finds or creates the component in the persistent scene and caches it.
constexpr const char* kSystemNodeName = "EventSystem";

// Distinguishes the cached Input of a destroyed engine from that of a new one at the same address.
struct CachedInput {
    Ref<Input> input;
    Engine* engine = nullptr;
};

CachedInput& Cache() {
    static CachedInput cache;
    return cache;
}

}  // namespace

Input::Input() {
    queue_.reserve(32);
    touches_.reserve(10);
}

Node* Input::SystemNode(Engine& engine) {
    Scene& scene = engine.persistentScene();
    if (Node* n = scene.Find(kSystemNodeName)) return n;
    return scene.CreateNode(kSystemNodeName);
}

Input& Input::Get() {
    if (!Engine::Exists()) {
        Log::Error("Input::Get(): no engine is running; input reads as idle");
        // One shared instance serves the calls made without an engine, so the returned reference
        // stays valid after the call.
        static Input detached;
        return detached;
    }
    Engine& engine = Engine::Get();
    CachedInput& cache = Cache();
    // Both tests matter: the reference must still resolve, and it must have been cached for this
    // engine. Otherwise the component is looked up again on its node.
    if (Input* in = cache.input.Get(); in && cache.engine == &engine) return *in;
    Node* host = SystemNode(engine);
    Input* in = host->GetComponent<Input>();
    if (!in) in = host->AddComponent<Input>();
    cache.input.Reset(in);
    cache.engine = &engine;
    return *in;
}

void Input::OnEnable() {
    // Kept so that OnDisable unregisters from the same engine this was added to.
    engine_ = &Engine::Get();
    engine_->AddSystem(this);
}

void Input::OnDisable() {
    if (engine_) engine_->RemoveSystem(this);
    engine_ = nullptr;
}

void Input::BeforeUpdate(Engine& engine) { Advance(engine.time.frameCount); }

void Input::OnPause(Engine&, bool paused) {
    if (!paused) return;
    // The releases are queued, not applied here, so they become visible through a later Advance
    // like other events.
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) PointerUp(t.position, t.fingerId);
    for (std::size_t k = 0; k < kKeys; ++k)
        if (keyHeld_[k]) KeyUp(KeyCode(k));
}

// --- feeding

void Input::PointerDown(glm::vec2 position, int pointerId) { queue_.push_back({EventKind::Down, pointerId, position}); }
void Input::PointerMove(glm::vec2 position, int pointerId) { queue_.push_back({EventKind::Move, pointerId, position}); }
void Input::PointerUp(glm::vec2 position, int pointerId) { queue_.push_back({EventKind::Up, pointerId, position}); }

void Input::Tap(glm::vec2 position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void Input::KeyDown(KeyCode key) {
    // Count is also the size of the key arrays, so Count and above would index past their end in
    // ApplyKey.
    if (key >= KeyCode::Count) return;
    queue_.push_back({EventKind::KeyDown, int(key), {}});
}

void Input::KeyUp(KeyCode key) {
    if (key >= KeyCode::Count) return;
    queue_.push_back({EventKind::KeyUp, int(key), {}});
}

// --- frame state

void Input::Advance(std::int64_t frame) {
    // A second StartFrame in the same frame would wipe the Down and Up flags before later readers
    // saw them. Events fed after the first call wait for the next frame.
    if (frame == frame_) return;
    frame_ = frame;
    StartFrame();
    std::size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    // The event that refused stays at the front and is tried first next time. With Down, Move and
    // Up fed in one gap, the first frame applies Down and stops at Move; the second applies both
    // Move and Up.
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(applied));
}

void Input::StartFrame() {
    // Must run before the loop below, which would otherwise turn a lifted finger back into a
    // resting one.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    // Only one-frame flags are cleared; primaryId_ and keyHeld_ last until a release is applied.
    primaryDown_ = primaryUp_ = hoverMoved_ = false;
    keyDown_.fill(false);
    keyUp_.fill(false);
}

Touch* Input::FindTouch(int id) {
    for (Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Returns false when the event must wait for the next frame; everything behind it waits too.
bool Input::Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::Down: return ApplyDown(e);
        case EventKind::Move: return ApplyMove(e);
        case EventKind::Up: return ApplyUp(e);
        case EventKind::KeyDown:
        case EventKind::KeyUp: return ApplyKey(e);
    }
    return true;
}

bool Input::ApplyDown(const Event& e) {
    if (Touch* t = FindTouch(e.id)) {
        if (t->phase == TouchPhase::Ended) return false;  // lifted this frame; press again next frame
        Log::Warning("Input: pointer {} pressed again while already down; ignored", e.id);
        return true;
    }
    touches_.push_back({e.id, e.position, glm::vec2(0.0f), TouchPhase::Began});
    seen_ = true;
    // The role is free once the primary pointer lifts, even with other fingers down. A finger
    // already held is not promoted; the next press takes the role.
    if (primaryId_ == kNone) {
        primaryId_ = e.id;
        primaryDown_ = true;
        mousePosition_ = e.position;
    }
    return true;
}

bool Input::ApplyMove(const Event& e) {
    Touch* t = FindTouch(e.id);
    if (!t) {
        // Hover: only the mouse moves without being pressed.
        if (e.id == 0 && primaryId_ == kNone) {
            // The flag stays set once a hover move changed the position, even if a later one in
            // the same frame returns to the start.
            hoverMoved_ = hoverMoved_ || e.position != mousePosition_;
            mousePosition_ = e.position;
            seen_ = true;
        }
        return true;
    }
    // Moved would overwrite Began before a frame had seen it. After Ended, the event waits until
    // StartFrame has dropped the touch, and is then handled as a hover or discarded.
    if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended) return false;
    if (e.position == t->position) return true;
    // Deltas add up within a frame: moves from (0,0) to (3,0) and then (3,4) give (3,4).
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    t->phase = TouchPhase::Moved;
    if (e.id == primaryId_) mousePosition_ = e.position;
    return true;
}

bool Input::ApplyUp(const Event& e) {
    Touch* t = FindTouch(e.id);
    if (!t || t->phase == TouchPhase::Ended) return true;  // never pressed: nothing to release
    if (t->phase == TouchPhase::Began) return false;       // released in the next frame
    // A release may come at a new point, so its last stretch counts towards this frame's delta
    // too.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    t->phase = TouchPhase::Ended;
    if (e.id == primaryId_) {
        primaryId_ = kNone;
        primaryUp_ = true;
        mousePosition_ = e.position;
    }
    return true;
}

bool Input::ApplyKey(const Event& e) {
    auto k = std::size_t(e.id);
    // A key changes at most once per frame, so down, up, down fed in one gap take three frames.
    if (keyDown_[k] || keyUp_[k]) return false;
    bool down = e.kind == EventKind::KeyDown;
    // A repeated press of a held key is consumed without setting keyDown_ again.
    if (keyHeld_[k] == down) return true;
    keyHeld_[k] = down;
    (down ? keyDown_ : keyUp_)[k] = true;
    return true;
}

// --- queries

bool Input::GetMouseButtonDown(int button) { return button == 0 && Get().primaryDown_; }
// True from the Down frame on, but already false in the Up frame, because ApplyUp clears
// primaryId_.
bool Input::GetMouseButton(int button) { return button == 0 && Get().primaryId_ != kNone; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Get().primaryUp_; }
glm::vec2 Input::mousePosition() { return Get().mousePosition_; }
bool Input::mousePresent() { return Get().seen_; }
int Input::touchCount() { return int(Get().touches_.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Get().touches_;
    if (index < 0 || index >= int(touches.size())) {
        Log::Error("Input::GetTouch: no touch at index {} (touchCount {})", index, touches.size());
        return Touch{kNone, {}, {}, TouchPhase::Ended};
    }
    return touches[std::size_t(index)];
}

bool Input::GetKeyDown(KeyCode key) { return key < KeyCode::Count && Get().keyDown_[std::size_t(key)]; }
bool Input::GetKey(KeyCode key) { return key < KeyCode::Count && Get().keyHeld_[std::size_t(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key < KeyCode::Count && Get().keyUp_[std::size_t(key)]; }

}  // namespace wm
