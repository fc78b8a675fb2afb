// The game's scenes and how a run starts.
#pragma once

namespace wm {

class Engine;

// Registers the launch scene "Launch" and the main scene "UI" with `engine`.
void RegisterGameScenes(Engine& engine);
// Switches to the launch scene at the end of the next frame; it brings in "UI" by itself.
void StartGame(Engine& engine);

}  // namespace wm
