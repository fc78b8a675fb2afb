// Input: pointers, touches and keys of the current engine, fed by the window or by scripted play
// and read once per frame through Unity-style queries.
//
// Coordinates are screen pixels with the origin at the bottom-left corner, like Unity's
// Input.mousePosition; the window converts from its top-left origin before feeding.
//
// Timing: events fed between frames are queued and become visible in the next frame's
// BeforeUpdate. A press and a release of the same pointer (or key) never share a frame: a tap fed
// in one gap still gives one frame where GetMouseButtonDown(0) is true and then one frame where
// GetMouseButtonUp(0) is true. Several moves in one gap merge into one move.
//
// Pointers: the mouse is pointer 0; a touch screen gives each finger its own id. The primary
// pointer, the one that drives the mouse-button queries and mousePosition, is the first one
// pressed while none was pressed. Only button 0 exists; other buttons read as never pressed.
//
// Reaching it: Input::Get() returns the Input of the running engine, created on first use on the
// node "EventSystem" of the engine's persistent scene (EventSystem::current() lives there too).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace wm {

class Input : public Component, public EngineSystem, public InputFeed {
    WM_COMPONENT(Input)
public:
    SystemSlot slot() const override { return SystemSlot::Input; }
    Input();

    // The Input of the running engine (see the header comment). Without an engine it logs an
    // error and returns a detached Input that reads as idle.
    static Input& Get();
    // The persistent node that holds the engine-wide input and UI event components.
    static Node* SystemNode(Engine& engine);

    // --- feeding (window, scripted play, tests); positions in screen pixels, bottom-left origin
    void PointerDown(glm::vec2 position, int pointerId = 0) override;
    void PointerMove(glm::vec2 position, int pointerId = 0) override;
    void PointerUp(glm::vec2 position, int pointerId = 0) override;
    // A press and release at one point: a Down frame, then an Up frame.
    void Tap(glm::vec2 position, int pointerId = 0);
    void KeyDown(KeyCode key) override;
    void KeyUp(KeyCode key) override;

    // --- per-frame queries, like Unity's static Input
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Where the primary pointer is, or was last seen (hover included). Pixels, bottom-left origin.
    static glm::vec2 mousePosition();
    // False until any pointer has been seen.
    static bool mousePresent();
    // Fingers down this frame, including those that lifted this frame (phase Ended).
    static int touchCount();
    // Logs and returns an idle touch for an index out of range.
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // This frame's touches, in press order.
    const std::vector<Touch>& touches() const { return touches_; }
    // True when the mouse (pointer 0, not pressed) moved this frame; drives hover.
    bool hoverMoved() const { return hoverMoved_; }
    // Brings the frame state to `frame`: applies the queued events that fit. Idempotent per frame;
    // the frame loop calls it, and the UI event system calls it first so its order does not matter.
    void Advance(std::int64_t frame);

    void OnEnable() override;
    void OnDisable() override;
    void BeforeUpdate(Engine& engine) override;
    // Pausing lifts every finger and key, so gestures end cleanly on resume.
    void OnPause(Engine& engine, bool paused) override;

private:
    enum class EventKind : std::uint8_t { Down, Move, Up, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        int id;            // pointer id or key
        glm::vec2 position;
    };

    Touch* FindTouch(int id);
    bool Apply(const Event& e);
    bool ApplyDown(const Event& e);
    bool ApplyMove(const Event& e);
    bool ApplyUp(const Event& e);
    bool ApplyKey(const Event& e);
    void StartFrame();

    static constexpr int kNone = -1;
    static constexpr std::size_t kKeys = std::size_t(KeyCode::Count);

    Engine* engine_ = nullptr;
    std::int64_t frame_ = -1;
    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    int primaryId_ = kNone;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool hoverMoved_ = false;
    bool seen_ = false;
    glm::vec2 mousePosition_{0.0f};
    std::array<bool, kKeys> keyHeld_{};
    std::array<bool, kKeys> keyDown_{};
    std::array<bool, kKeys> keyUp_{};
};

}  // namespace wm
