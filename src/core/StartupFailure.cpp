// The recorded start-up fault and the stop it triggers.
#include "core/StartupFailure.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace wm {
namespace {

// Keeps one fault line for the whole process and uses its emptiness as the "nothing failed" flag,
// so text and state cannot disagree.
std::string& Recorded() {
    static std::string line;
    return line;
}

}  // namespace

void StartupFailure::Report(const std::string& what) {
    const std::string line = "start-up failed: " + what;
    Log::Error("{}", line);
    if (!failed()) Recorded() = line;
    // Before the engine exists there is no scene to switch off, so the fault is just logged and
    // recorded.
    if (!Engine::Exists()) return;
    Engine& engine = Engine::Get();
    if (Scene* scene = engine.activeScene()) scene->root().SetActive(false);
    engine.Quit();
}

bool StartupFailure::failed() { return !Recorded().empty(); }

const std::string& StartupFailure::line() { return Recorded(); }

void StartupFailure::Clear() { Recorded().clear(); }

}  // namespace wm
