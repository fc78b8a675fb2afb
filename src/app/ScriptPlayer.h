// ScriptPlayer: scripted play of a headless run, one action a line:
//   wait SECONDS | tap plot N | tap node PATH | tap world X Y Z | drag X1 Y1 X2 Y2 SECONDS
//   key back | state | quit
// Blank lines and lines starting with '#' are skipped. Screen points are pixels, bottom-left origin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class Engine;

class ScriptPlayer {
public:
    // Steps one frame; `onState` prints the state line for "state".
    using Step = std::function<void()>;
    using Print = std::function<void()>;

    ScriptPlayer(Engine& engine, Step step, Print onState) : engine_(engine), step_(std::move(step)), state_(std::move(onState)) {}

    // Reads the file; false with `error` set when it cannot be read.
    bool Load(const std::string& path, std::string& error);
    // Plays every line. Returns false at the first line that cannot be done, with `error` naming
    // it ("line 3: tap plot 40: no such plot"); `quit` tells whether a "quit" line ended it.
    bool Play(std::string& error, bool& quit);

    // Screen point of plot `index`, of a node path's rect centre, or of a world point; false when
    // there is none or it is off the screen.
    bool PlotPoint(int index, glm::vec2& out) const;
    bool NodePoint(const std::string& path, glm::vec2& out) const;
    bool WorldPoint(const glm::vec3& world, glm::vec2& out) const;

private:
    bool Run(const std::string& line, std::string& why, bool& quit);
    void Tap(glm::vec2 point);
    void Frames(int n);
    bool OnScreen(glm::vec2 p) const;

    Engine& engine_;
    Step step_;
    Print state_;
    std::vector<std::string> lines_;
};

}  // namespace wm
