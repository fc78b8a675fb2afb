// MainScene: assembly of the main scene "UI": its managers first, in the order their creation
// steps must run, then everything that reads them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wm {

class Node;
class Scene;

class MainScene {
public:
    static constexpr const char* kName = "UI";

    // Scene builder. Built with the scene held inactive, so every Awake runs when it goes live,
    // parent first and in tree order.
    static bool Build(Scene& scene);

    // Adds one node per manager at the top of the scene, in the order of kManagerOrder. The data holders come
    // first (tables, then saved state, then language and sound), so no later object asks for a
    // row, a value or a text before it is loaded. A holder that cannot load ends start-up there
    // (StartupFailure), and nothing after it wakes.
    static void AddManagers(Scene& scene);

    // The game's managers, by the name of their node at the top of the scene, in the order they
    // run within every frame (Update, then LateUpdate). A component runs in the order of its first
    // activation, so this is the order Build creates them in: AddManagers the first eleven, then
    // MainScreens the screen manager, then StreetScene the street's managers. The data holders come
    // first, so no later object reads a row, a value or a text before it is loaded; the screen
    // manager after the managers whose changes its screens show; GameMgr turns the frame's pointer
    // into presses, drags and releases, which PlanMgr handles in the same frame.
    static constexpr std::array<std::string_view, 17> kManagerOrder = {
        "ProtobufMsg", "GameData", "LanguageMgr", "SoundMgr", "LoadingHelp", "EffectMgr",
        "IncomeMgr",   "FPS",      "DayNightMgr", "HostCall", "IOS",         "UIRoot",
        "GameMgr",     "StreetNavigation", "PlanMgr", "StreetTemplates", "StreetEffects",
    };

private:
    template <class T> static T* AddManager(Scene& scene, const std::string& name);
};

}  // namespace wm
