// Window: the game's SDL2 window with its OpenGL 3.3 core context. It turns SDL events into the
// engine's input (mouse as the primary pointer, touches as further pointers, Escape and the
// phone's back key as KeyCode::Escape), pauses the engine while the window is out of focus (as a
// phone pauses an app behind a call) or the app is sent to the background, tells when it is
// minimised or hidden (the game then goes on unseen), and runs the quit handlers when the window
// is closed.
//
// As an InputFeed it posts synthetic SDL events (scripted play): they come back through the next
// PumpEvents and the same translation as a person's clicks, touches and keys.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/app/LibraryThreads.h"
#include "engine/input/InputFeed.h"

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;
union SDL_Event;

namespace wm {

class Engine;
class Input;

class Window : public InputFeed {
public:
    struct Settings {
        // Window size in screen points; portrait like a phone.
        int width = 720;
        int height = 1280;
        std::string title = "Wendlemark";
        bool vsync = true;
        bool resizable = true;
    };

    // Null and one line in `error` when there is no display or no GL 3.3 core context.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    // Closes the context, the window and SDL's video, then waits (usually well under a
    // millisecond, at most 5 s) until the threads the graphics driver started with them have ended:
    // llvmpipe never joins its rasteriser threads (see LibraryThreads).
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every waiting event; also sets engine.screenWidth/Height to the drawable size.
    void PumpEvents(Engine& engine, Input& input);
    void Swap();
    // Pixels of the GL framebuffer (larger than the window size on high-density screens).
    glm::ivec2 drawableSize() const;
    bool closed() const { return closed_; }
    // Minimised or hidden: nothing drawn can be seen. The game is not paused for it, so a desktop
    // player's street keeps earning while they work in another window.
    bool unseen() const { return minimised_ || hidden_; }
    // Asks the window system to minimise the window, or to bring it back and give it the focus,
    // and handles events until it has (at most 5 s; false with `error` set if it has not). With no
    // window manager to do it an X server leaves the window as it is.
    bool ShowMinimised(bool minimise, Engine& engine, Input& input, std::string& error);
    // The threads SDL and the GL driver started while the window opened.
    const LibraryThreads& driverThreads() const { return driverThreads_; }

    // Synthetic events, positions in the engine's screen pixels (bottom-left origin).
    void PointerDown(glm::vec2 position, int pointerId = 0) override;
    void PointerMove(glm::vec2 position, int pointerId = 0) override;
    void PointerUp(glm::vec2 position, int pointerId = 0) override;
    void KeyDown(KeyCode key) override;
    void KeyUp(KeyCode key) override;

private:
    Window() = default;
    void Handle(const SDL_Event& event, Engine& engine, Input& input);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    // SDL's top-left window points to the engine's bottom-left framebuffer pixels.
    glm::vec2 ToScreen(float x, float y) const;
    // The reverse: engine screen pixels to SDL's top-left window points.
    glm::vec2 ToWindow(glm::vec2 screen) const;
    void PostPointer(unsigned type, glm::vec2 screen, int pointerId);
    void PostKey(unsigned type, KeyCode key);
    int PointerFor(long long fingerId);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    glm::ivec2 windowSize_{0}, drawable_{0};
    std::unordered_map<long long, int> fingers_;  // SDL finger id -> pointer id (1, 2, ...)
    bool minimised_ = false, hidden_ = false, focused_ = true, closed_ = false;
    LibraryThreads driverThreads_;  // started by SDL and the GL driver while the window opened
};

}  // namespace wm
