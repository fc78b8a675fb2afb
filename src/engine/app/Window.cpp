// Window: SDL set-up, the GL context, the translation of SDL events for the engine, and the
// synthetic events of scripted play.
#include "engine/app/Window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace wm {

namespace {
// SDL would otherwise fall back to a console or offscreen driver and show nothing anywhere. The
// browser build always has its page's canvas.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;
#endif
    // A variable that is set but empty counts as not set, so DISPLAY="" alone still ends in the
    // "no display" error.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // SDL_VIDEODRIVER counts as well, because whoever sets it has picked a driver by hand, perhaps
    // one that needs no screen.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}
}  // namespace

// Works in a fixed order: display check, SDL, GL attributes, window, context, sizes. Once the
// Window object exists, every failure just returns, and its destructor undoes what was opened so
// far.
std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    if (!HasDisplay()) {
        error = "no display to open a window on (DISPLAY is not set); run with --headless";
        return nullptr;
    }
    LibraryThreads driverThreads;
    // Has to come before SDL_Init, so that threads SDL starts while initialising are told apart
    // from those already running.
    driverThreads.Before();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2: OpenGL ES 3.0. The page's style sizes the canvas; SDL follows it at the screen's
    // pixel ratio, so a resize or a turned phone lays the UI out again as a resized window does.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    // SDL reads the GL attributes when it creates the window and the context, so all of them are
    // set before SDL_CreateWindow; later changes would not reach this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<Window> w(new Window());
    w->driverThreads_ = driverThreads;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    // Called before the context is checked: the failure return below also runs the destructor,
    // which waits on these threads.
    w->driverThreads_.Started();
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // Both sizes are read here so that drawableSize() is right before the first PumpEvents;
    // WindowRunner::Start copies it into the engine.
    SDL_GetWindowSize(w->window_, &w->windowSize_.x, &w->windowSize_.y);
    SDL_GL_GetDrawableSize(w->window_, &w->drawable_.x, &w->drawable_.y);
    return w;
}

// Takes things down in the reverse order of Open: the context needs its window, and the window
// needs SDL's video. The null checks serve an Open that failed half way.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts the initialisations of each subsystem, so this undoes only the SDL_Init of this
    // window's Open, and video stays up while another window holds it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With another window still open its driver threads stay, and the display with them.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) driverThreads_.WaitUntilGone(std::chrono::seconds(5));
}

glm::ivec2 Window::drawableSize() const { return drawable_; }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

// Scales points to pixels and flips y. With a 720 x 1280 window on a 1440 x 2560 framebuffer, the
// point (100, 200) becomes (200, 2560 - 400) = (200, 2160). A window size of zero gives a scale of
// 1 instead of a division by zero.
glm::vec2 Window::ToScreen(float x, float y) const {
    glm::vec2 scale =
        windowSize_.x > 0 && windowSize_.y > 0 ? glm::vec2(drawable_) / glm::vec2(windowSize_) : glm::vec2(1);
    return {x * scale.x, float(drawable_.y) - y * scale.y};
}

// Gives a finger the lowest pointer id no other finger holds, and the same id until Handle erases
// it at finger up. Ids start at 1, which keeps 0 for the mouse. With 1 and 3 in use, 1 is taken, 2
// is free, and the break leaves the loop before ++id, so the new finger gets 2.
int Window::PointerFor(long long fingerId) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) return it->second;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [finger, pointer] : fingers_) taken = taken || pointer == id;
        if (!taken) break;
    }
    fingers_[fingerId] = id;
    return id;
}

void Window::PumpEvents(Engine& engine, Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine, input);
    // Sizes are refreshed after the events, so positions in this batch were converted with the
    // sizes of the previous pump.
    SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
    SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
    // The engine is given at least 1 x 1, so nothing there divides by a zero size; drawable_
    // itself keeps the true value.
    engine.screenWidth = std::max(1, drawable_.x);
    engine.screenHeight = std::max(1, drawable_.y);
}

bool Window::ShowMinimised(bool minimise, Engine& engine, Input& input, std::string& error) {
    if (minimise) {
        SDL_MinimizeWindow(window_);
    } else {
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
    // Coming back needs the focus as well as visibility, since a visible window without focus
    // leaves the engine paused.
    const auto done = [&] { return minimise ? unseen() : !unseen() && focused_; };
    const Uint32 start = SDL_GetTicks();
    PumpEvents(engine, input);
    // The subtraction is unsigned, so the time limit holds even when SDL's millisecond counter
    // wraps round.
    while (!done() && SDL_GetTicks() - start < 5000) {
        // With a null event SDL only waits and leaves the event in the queue, for PumpEvents to
        // handle in the usual way.
        SDL_WaitEventTimeout(nullptr, 20);
        PumpEvents(engine, input);
    }
    // Asked once more, because the last pump may have brought the awaited event just as time ran
    // out.
    if (done()) return true;
    error = minimise ? "the window system did not minimise the window in 5 s (is a window manager running?)"
                     : "the window system did not bring the window back with the focus in 5 s";
    return false;
}

// Events update the flags first, then the engine's unseen and paused states are worked out from
// all of them together. That makes the result independent of which event came last.
void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
#ifdef __EMSCRIPTEN__
        // A hidden page runs no frames, so it is told at once by the page itself (the game then
        // pauses and saves as a phone app sent to the background); SDL's late word is not needed.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
            return;
#else
        case SDL_WINDOWEVENT_SHOWN:
            // A shown window also drops the minimised flag, while a restored one above leaves
            // hidden_ as it is.
            minimised_ = hidden_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
#endif
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        default:
            // Moves, resizes and the like return here, so they cannot lift a pause set elsewhere,
            // such as the one for an app sent to the background.
            return;
    }
    // A visible window out of focus pauses, like a phone app behind another. Minimised or hidden
    // (a window manager takes the focus away too) the game goes on unseen at a low rate instead.
    // Unseen is set first, so a pause lifted by the minimise still counts as the player away.
    engine.SetUnseen(unseen());
    // If focus loss arrives before the minimise, the first event pauses the engine and the second
    // lifts the pause: focused_ is false, but unseen() is now true.
    engine.Pause(!focused_ && !unseen());
}

namespace {
// The reverse of KeyFor for posted keys, giving one SDL key per KeyCode. A KeyCode without a case
// yields SDLK_UNKNOWN, which PostKey does not post. A new key needs a case in both functions.
SDL_Keycode SymFor(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return SDLK_ESCAPE;
        case KeyCode::Space:
            return SDLK_SPACE;
        case KeyCode::Return:
            return SDLK_RETURN;
        default:
            return SDLK_UNKNOWN;
    }
}

// Several SDL keys may share one KeyCode. On false `key` is left untouched, so callers must check
// the result first.
bool KeyFor(SDL_Keycode sym, KeyCode& key) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = KeyCode::Escape;
            return true;
        case SDLK_SPACE:
            key = KeyCode::Space;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = KeyCode::Return;
            return true;
        default:
            return false;
    }
}
}  // namespace

void Window::Handle(const SDL_Event& e, Engine& engine, Input& input) {
    KeyCode key{};
    switch (e.type) {
        case SDL_QUIT:
            // Only sets the flag; WindowRunner checks closed() after pumping and ends the loop,
            // and Finish then quits the engine.
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e, engine);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.Pause(false);
            break;
        // Touches also arrive as synthetic mouse events; those are skipped, the fingers count.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.PointerMove(ToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window, so they are first turned into
            // points: 0.5 across a 720 wide window is 360.
            input.PointerDown(ToScreen(e.tfinger.x * float(windowSize_.x), e.tfinger.y * float(windowSize_.y)),
                              PointerFor(e.tfinger.fingerId));
            break;
        case SDL_FINGERMOTION:
            input.PointerMove(ToScreen(e.tfinger.x * float(windowSize_.x), e.tfinger.y * float(windowSize_.y)),
                              PointerFor(e.tfinger.fingerId));
            break;
        case SDL_FINGERUP:
            input.PointerUp(ToScreen(e.tfinger.x * float(windowSize_.x), e.tfinger.y * float(windowSize_.y)),
                            PointerFor(e.tfinger.fingerId));
            // Erased only after PointerUp has been given the id; from then on the next finger may
            // take it.
            fingers_.erase(e.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key down gives a single KeyDown.
            if (!e.key.repeat && KeyFor(e.key.keysym.sym, key)) input.KeyDown(key);
            break;
        case SDL_KEYUP:
            if (KeyFor(e.key.keysym.sym, key)) input.KeyUp(key);
            break;
        default:
            break;
    }
}

// Undoes ToScreen, flipping y before scaling: on the same 1440 x 2560 framebuffer, (200, 2160)
// goes back to (100, (2560 - 2160) * 0.5) = (100, 200).
glm::vec2 Window::ToWindow(glm::vec2 screen) const {
    glm::vec2 scale = drawable_.x > 0 && drawable_.y > 0 ? glm::vec2(windowSize_) / glm::vec2(drawable_) : glm::vec2(1);
    return {screen.x * scale.x, (float(drawable_.y) - screen.y) * scale.y};
}

// Mouse events for pointer 0, finger events for the others, as SDL reports a person's input.
void Window::PostPointer(unsigned type, glm::vec2 screen, int pointerId) {
    const glm::vec2 at = ToWindow(screen);
    SDL_Event e{};
    if (pointerId == 0) {
        if (type == SDL_MOUSEMOTION) {
            e.motion.type = SDL_MOUSEMOTION;
            e.motion.windowID = SDL_GetWindowID(window_);
            // SDL's mouse positions are whole points, so on a dense screen a posted pixel may
            // shift slightly: x = 101 at two pixels a point is 50.5, rounds to 51 and comes back
            // as 102.
            e.motion.x = int(std::lround(at.x));
            e.motion.y = int(std::lround(at.y));
        } else {
            // The zeroed event leaves `which` at 0, which is not SDL_TOUCH_MOUSEID, so Handle does
            // not skip it as a touch's double.
            e.button.type = type;
            e.button.windowID = SDL_GetWindowID(window_);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = int(std::lround(at.x));
            e.button.y = int(std::lround(at.y));
        }
    } else {
        // Callers name the action by its mouse event type for every pointer; here it is mapped to
        // the finger event, with motion as the remaining case.
        const Uint32 finger = type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                              : type == SDL_MOUSEBUTTONUP ? SDL_FINGERUP
                                                          : SDL_FINGERMOTION;
        e.tfinger.type = finger;
        e.tfinger.touchId = 1;
        // Handle passes this id through PointerFor, which numbers fingers afresh: 1 and 2 pressed
        // in that order, with no other finger down, come back as 1 and 2.
        e.tfinger.fingerId = pointerId;
        // Handle multiplies by the window size again, so the fraction must be of the same size;
        // unlike mouse positions it is not rounded to whole points.
        e.tfinger.x = windowSize_.x > 0 ? at.x / float(windowSize_.x) : 0.0f;
        e.tfinger.y = windowSize_.y > 0 ? at.y / float(windowSize_.y) : 0.0f;
        e.tfinger.pressure = 1.0f;
    }
    // A negative result is a failure, such as a full queue; 0 means an event filter took the
    // event, and is not logged.
    if (SDL_PushEvent(&e) < 0) Log::Warning("Window: a synthetic event was dropped ({})", SDL_GetError());
}

// `repeat` stays 0 in the zeroed event, so Handle accepts each posted key down as a fresh press.
void Window::PostKey(unsigned type, KeyCode key) {
    SDL_Event e{};
    e.key.type = type;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SymFor(key);
    if (e.key.keysym.sym == SDLK_UNKNOWN) return;
    if (SDL_PushEvent(&e) < 0) Log::Warning("Window: a synthetic key was dropped ({})", SDL_GetError());
}

// These five only queue an event; the engine's Input changes when PumpEvents next runs, which is
// why WindowRunner pumps again after beforeFrame.
void Window::PointerDown(glm::vec2 position, int pointerId) { PostPointer(SDL_MOUSEBUTTONDOWN, position, pointerId); }
void Window::PointerMove(glm::vec2 position, int pointerId) { PostPointer(SDL_MOUSEMOTION, position, pointerId); }
void Window::PointerUp(glm::vec2 position, int pointerId) { PostPointer(SDL_MOUSEBUTTONUP, position, pointerId); }
void Window::KeyDown(KeyCode key) { PostKey(SDL_KEYDOWN, key); }
void Window::KeyUp(KeyCode key) { PostKey(SDL_KEYUP, key); }

}  // namespace wm
