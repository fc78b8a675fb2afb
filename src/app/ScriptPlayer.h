// ScriptPlayer: scripted play, one action a line:
//   wait SECONDS | wait node PATH SECONDS | wait gold N SECONDS | tap plot N | tap node PATH
//   tap world X Y Z | tap guide | drag X1 Y1 X2 Y2 SECONDS | key back | state | screenshot FILE
//   window minimise | window restore | quit
// "tap guide" taps the highlight of the tutorial step showing (anywhere on a step without one);
// with no step showing the line cannot be done. "wait node" waits until the node is active and on
// the screen, "wait gold" until the player holds at least N gold, either at most SECONDS; it cannot
// be done when that has not come by then. Waits count fixed 1/60 s frames, so SECONDS are those of
// a game at normal speed (the speed button gets more done in them). A node path is the rest of the
// line (names may hold spaces); a name ending in '*' matches any child whose name starts with what
// comes before it ("Item 2:*", "*"), each tried in turn until the rest of the path is found.
// "screenshot" saves the frame as a PNG where there is a window and logs that it skipped it where
// there is none. "window minimise" and "window restore" ask the window system to minimise the
// window and to bring it back (with the focus), and go on once the window says it is done, so the
// frame the game learns of it is the same on every run; without a window they are skipped with a
// log line, and a window system that does not do it in 5 s fails the line.
// Blank lines and lines starting with '#' are skipped. Screen points are pixels, bottom-left origin.
//
// It plays a frame at a time: the loop that runs the frames (headless or the window) calls
// BeforeFrame before each one, and the script feeds that frame's input into its InputFeed.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class Engine;
class InputFeed;
class Node;

class ScriptPlayer {
public:
    // Prints the state line for "state".
    using Print = std::function<void()>;
    // Saves the frame as a PNG at the path; false with the reason set.
    using Capture = std::function<bool(const std::string& path, std::string& error)>;
    // Minimises the window (true) or brings it back (false); false with the reason set.
    using Minimise = std::function<bool(bool minimise, std::string& error)>;

    // Taps go to `input`; without `capture` a "screenshot" line is skipped with a log line.
    ScriptPlayer(Engine& engine, InputFeed& input, Print onState, Capture capture = {});

    // Reads the file; false with `error` set when it cannot be read or is a folder. A UTF-8 byte
    // order mark before the first line and the "\r" of Windows line ends are dropped.
    bool Load(const std::string& path, std::string& error);
    // The longest any wait of the script lasts, in game seconds: the run's own length when it
    // has one (headless --seconds), else a game day. A longer wait is cut to it, with a log line.
    void SetLongestWait(double seconds) { longestWait_ = seconds; }

    enum class Status {
        Playing,   // the coming frame belongs to the script
        Finished,  // every line is done
        Quit,      // a "quit" line ended it
        Failed,    // a line could not be done; see error()
    };
    // Runs the lines due before the coming frame and feeds its input.
    Status BeforeFrame();
    Status status() const { return status_; }
    // Names the line that could not be done ("line 3: tap plot 40: no such plot on the screen"),
    // its control bytes and broken UTF-8 written as "\xNN".
    const std::string& error() const { return error_; }

    // Where taps go from now on (the window's event queue once it is open).
    void SetInput(InputFeed& input) { input_ = &input; }
    void SetCapture(Capture capture) { capture_ = std::move(capture); }
    void SetMinimise(Minimise minimise) { minimise_ = std::move(minimise); }

    // Screen point of plot `index`, of a node path's rect centre, or of a world point; false when
    // there is none or it is off the screen.
    bool PlotPoint(int index, glm::vec2& out) const;
    bool NodePoint(const std::string& path, glm::vec2& out) const;
    bool WorldPoint(const glm::vec3& world, glm::vec2& out) const;
    // Screen point of the tutorial step's highlight; false when no step shows.
    bool GuidePoint(glm::vec2& out, std::string& why) const;

private:
    using Feed = std::function<void(InputFeed&)>;

    // Starts a line: queues the input and frames it needs, or does it at once.
    bool Run(const std::string& line, std::string& why);
    bool RunTap(std::istringstream& in, std::string& why);
    bool RunDrag(std::istringstream& in, std::string& why);
    bool RunWait(std::istringstream& in, std::string& why);
    bool RunScreenshot(std::istringstream& in, std::string& why);
    bool RunWindow(std::istringstream& in, std::string& why);
    // The frame's share of the line under way; false when it has none left.
    bool Continue();
    void Fail(const std::string& why);
    bool OnScreen(glm::vec2 p) const;
    Node* FindNode(const std::string& path) const;
    long long Frames(double seconds) const;
    // Frames of a wait of `seconds`, cut to the longest wait.
    long long WaitFrames(double seconds);

    Engine& engine_;
    InputFeed* input_;
    Print state_;
    Capture capture_;
    Minimise minimise_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;     // the next line to start
    std::size_t current_ = 0;  // the line under way
    Status status_ = Status::Playing;
    std::string error_;
    std::deque<Feed> feeds_;       // one per coming frame, before the idle ones
    long long idle_ = 0;           // frames without input that the line still takes
    std::function<bool()> until_;  // "wait node" and "wait gold": what is waited for, and until when
    std::string untilWhat_;
    long long untilLeft_ = 0;
    double longestWait_ = 86400.0;
};

}  // namespace wm
