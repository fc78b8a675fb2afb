// PlayDriver: the script and the greedy player, asked before every frame.
#include "app/PlayDriver.h"

#include <cstdio>

#include "app/StreetReport.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace wm {

PlayDriver::PlayDriver(Engine& engine, const AppOptions& options)
    : engine_(engine), autoplay_(options.autoplay), scriptPath_(options.scriptPath), runSeconds_(options.seconds) {}

bool PlayDriver::Load(std::string& error) {
    if (scriptPath_.empty()) return true;
    script_ = std::make_unique<ScriptPlayer>(engine_, Input::Get(), [this] {
        std::printf("%s\n", State().c_str());
        std::fflush(stdout);
    });
    // A wait is never longer than the run it is part of.
    if (runSeconds_ > 0.0) script_->SetLongestWait(runSeconds_);
    if (script_->Load(scriptPath_, error)) return true;
    script_.reset();
    return false;
}

void PlayDriver::SetInput(InputFeed& input) {
    if (script_) script_->SetInput(input);
}

void PlayDriver::SetCapture(ScriptPlayer::Capture capture) {
    if (script_) script_->SetCapture(std::move(capture));
}

void PlayDriver::SetMinimise(ScriptPlayer::Minimise minimise) {
    if (script_) script_->SetMinimise(std::move(minimise));
}

PlayDriver::Next PlayDriver::BeforeFrame() {
    const ScriptPlayer::Status status = script_ ? script_->BeforeFrame() : ScriptPlayer::Status::Finished;
    // Ending here keeps the greedy player from making another move.
    if (status == ScriptPlayer::Status::Quit || status == ScriptPlayer::Status::Failed) return Next::End;
    if (autoplay_) {
        // The greedy player thinks in the time of the frame before (a fixed step before the first).
        const float dt = engine_.time.frameCount == 0 ? engine_.time.fixedStep() : engine_.time.unscaledDeltaTime;
        autoPlayer_.Update(dt);
    }
    return status == ScriptPlayer::Status::Playing ? Next::Scripted : Next::Free;
}

std::string PlayDriver::failure() const { return script_ ? script_->error() : std::string(); }

std::string PlayDriver::State() const {
    const long long frames = engine_.time.frameCount;
    return StreetReport::Json(double(frames) / engine_.time.fixedRate, frames);
}

}  // namespace wm
