// Engine: owns the scenes, time, clock and random source, and runs one frame in a fixed order.
//
// One frame (Step):
//   1. time and local clock advance
//   2. systems' BeforeUpdate (input and pointer events)
//   3. pending Starts
//   4. Update of every live component
//   5. systems' AfterUpdate (tweens, delayed calls)
//   6. LateUpdate
//   7. deferred destroys; a requested scene switch
//   8. systems' EndOfFrame (one commit of the saved state)
//   9. systems' Render (windowed only)
// Within each phase the systems run in the order of SystemSlot, whatever order they were created in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/LocalClock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace wm {

class Engine;

// The order in which the engine's systems run within each phase of a frame, and on pause and
// quit, whatever order they were created in. A system names its place by slot(); systems of one
// slot, and the unlisted ones after all of them, keep the order they were added in.
//   SavedState     end of frame, pause, quit: commits the frame's writes before anything else
//   Renderer       render: draws the frame
//   PictureStudio  end of frame: renders the pictures the screens asked for, before the mix
//   Audio          before update, end of frame, pause
//   Input          before update: takes in the frame's pointer and key events ...
//   UiEvents       before update: ... and hands them to buttons and drags
//   HostMessages   before update: host answers, after the frame's taps
//   Tweens         after update: tweens and delayed calls ...
//   Navigation     after update: ... then the crowd steps its walkers where the frame sent them
enum class SystemSlot {
    SavedState,
    Renderer,
    PictureStudio,
    Audio,
    Input,
    UiEvents,
    HostMessages,
    Tweens,
    Navigation,
    Unlisted,
};

// A subsystem driven by the frame loop (tweens, input, the store, the renderer).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Its place in SystemSlot. Read when it is added, so a system adds itself from its most
    // derived class (its constructor body or later).
    virtual SystemSlot slot() const { return SystemSlot::Unlisted; }
    virtual void BeforeUpdate(Engine&) {}
    virtual void AfterUpdate(Engine&) {}
    virtual void EndOfFrame(Engine&) {}
    virtual void Render(Engine&) {}
    virtual void OnPause(Engine&, bool paused) { (void)paused; }
    virtual void OnQuit(Engine&) {}
};

// Progress of a scene built in the background while the current one keeps running.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;              // 0.9 once built and waiting for activation, 1 when active
    bool isDone = false;                // true once the scene is the active one
    bool allowSceneActivation = true;   // false holds a built scene back
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the last one constructed and not yet destroyed).
    static Engine& Get();
    static bool Exists();

    Time time;
    LocalClock clock;
    Random random;
    // Screen size in pixels; the window updates it, headless runs keep the portrait default.
    int screenWidth = 720;
    int screenHeight = 1280;

    // --- scenes
    // A builder fills a fresh scene; it returns false while it still has work for later frames.
    using SceneBuilder = std::function<bool(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Switches at the end of this frame: the old scene is unloaded, the new one built and live.
    void LoadScene(const std::string& name);
    // Builds the scene over the coming frames while the current one runs.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    // Survives scene switches (sound, host bridge).
    Scene& persistentScene() { return *persistent_; }
    // Sets an already built scene live at once (tests, tools).
    Scene& SetActiveScene(std::unique_ptr<Scene> scene);

    // Deferred destroy in whichever scene holds the object.
    void Destroy(Node* node);
    void Destroy(Component* component);

    // --- systems (not owned; they unregister themselves before they die)
    // Takes its place by slot, after the systems already there in the same slot.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // In the order they run.
    const std::vector<EngineSystem*>& systems() const { return systems_; }

    // --- frame loop
    // One frame of rawSeconds of real time (scaled by time.timeScale for game logic).
    void Step(float rawSeconds);
    void StepFixed() { Step(time.fixedStep()); }
    // Headless: advances the local clock with game time; windowed: the clock follows the wall.
    bool clockFollowsFrames = true;
    // False in a headless run, where no frame is ever drawn: work that only places what is drawn
    // (posing walkers' limbs, overlays following walkers and shops, text shadows) is left out.
    // Game state never depends on it.
    bool drawsFrames = true;

    void Pause(bool paused);
    bool paused() const { return paused_; }
    // The window is minimised or hidden: the game goes on unseen (not paused), and whatever waits
    // for the player to leave (the evening reminder) reads it.
    void SetUnseen(bool unseen) { unseen_ = unseen; }
    bool unseen() const { return unseen_; }
    // Delivers OnApplicationQuit and the systems' OnQuit once; the loop then stops.
    void Quit();
    bool quitRequested() const { return quit_; }

private:
    void ProgressLoads();
    template <class Fn> void ForScenes(Fn&& fn);
    template <class Fn> void ForSystems(Fn&& fn);

    std::unordered_map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::string switchTo_;
    struct PendingLoad {
        std::shared_ptr<SceneLoad> status;
        std::unique_ptr<Scene> scene;
        bool built = false;
    };
    std::vector<PendingLoad> loads_;
    std::vector<EngineSystem*> systems_;
    std::vector<EngineSystem*> dispatch_;
    bool paused_ = false;
    bool unseen_ = false;
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace wm
