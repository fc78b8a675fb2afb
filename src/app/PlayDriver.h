// PlayDriver: what plays the game from outside its own input, one frame at a time: the script
// (--script) and the greedy player (--autoplay). The headless loop and the window ask it before
// every frame, so both play the same way; only where taps go and whether a screenshot can be
// taken differ.
#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoPlayer.h"
#include "app/ScriptPlayer.h"

namespace wm {

class Engine;
class InputFeed;

class PlayDriver {
public:
    // What the greedy player has bought so far (0 without --autoplay).
    int purchases() const { return autoPlayer_.moves(); }
    // Taps go to the engine's Input until SetInput says otherwise.
    PlayDriver(Engine& engine, const AppOptions& options);

    // Reads the options' script, if any; false with `error` set when it cannot be read.
    bool Load(std::string& error);
    void SetInput(InputFeed& input);
    // How "screenshot" lines save the frame; without it they are skipped with a log line.
    void SetCapture(ScriptPlayer::Capture capture);
    // How "window minimise" and "window restore" lines reach the window; skipped without it.
    void SetMinimise(ScriptPlayer::Minimise minimise);

    enum class Next {
        Scripted,  // the coming frame belongs to the script: a fixed step
        Free,      // nothing is scripted (any more); the loop runs the frame as it likes
        End,       // the script quit or failed: end the run
    };
    // The script's input for the coming frame, then the greedy player's move.
    Next BeforeFrame();

    // The script line that could not be done, or "".
    std::string failure() const;
    bool scripted() const { return script_ != nullptr; }
    // The state now as one JSON line, its time counted in the engine's frames at the fixed rate
    // (the game time of a fixed-step run).
    std::string State() const;

private:
    Engine& engine_;
    bool autoplay_;
    std::string scriptPath_;
    double runSeconds_ = 0.0;  // --seconds; 0 when the run has no length of its own
    AutoPlayer autoPlayer_;
    std::unique_ptr<ScriptPlayer> script_;
};

}  // namespace wm
