// WindowedGame: the started game in its window: real time unless --clock was given, the frame to
// save from --screenshot and --at, and the one line a failure ends with. The game's main() and the
// uishot tool run it the same way.
#pragma once

#include "app/AppOptions.h"

namespace wm {

class Engine;

// Runs the window until it closes (or the screenshot is saved) and returns the exit code; a
// failure is reported on stderr as one line beginning with `program`.
int RunWindowedGame(Engine& engine, const AppOptions& options, const char* program);

}  // namespace wm
