// ScriptPlayer: reads the script and feeds its taps, drags and keys, a frame at a time.
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/PrintableText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/GuideFlow.h"
#include "ui/UIGuideView.h"

namespace wm {

namespace {

// Frames a tap needs: the press shows in one, the release in the next, and the screens react in
// the one after.
constexpr int kTapFrames = 3;
// Plays a text script against the game, one frame per BeforeFrame call. Run parses a line and does
// it at once or leaves work behind: queued input in feeds_, idle frames in idle_, or a condition
// in until_. Continue uses up that work in this order, and the next line is read only when none is
// left. Lines that leave no work, such as "state" or a comment, therefore run within the same
// frame. A line that cannot be done goes to Fail, which ends the script with its line number.
constexpr double kLongestDrag = 60.0;  // seconds

// The rest of the stream without its leading and trailing blanks.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const auto first = rest.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return rest.substr(first, rest.find_last_not_of(" \t\r") - first + 1);
}

// Only a star at the end is a wildcard: "Shop*" matches "Shop" and "Shop12", and "*" alone matches
// any name.
bool NameMatches(const std::string& name, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return name == pattern;
}

// The first node down `names` from `at`; a wildcard that matches several children tries each.
Node* FindUnder(Node& at, const std::vector<std::string>& names, std::size_t depth) {
    if (depth == names.size()) return &at;
    for (const auto& child : at.children())
        if (NameMatches(child->name(), names[depth]))
            if (Node* found = FindUnder(*child, names, depth + 1)) return found;
    return nullptr;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, InputFeed& input, Print onState, Capture capture)
    : engine_(engine), input_(&input), state_(std::move(onState)), capture_(std::move(capture)) {}

bool ScriptPlayer::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    // A folder opens as a stream on Linux and reads as nothing: it would play as an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        error = "script \"" + PrintableText(path) + "\" is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script \"" + PrintableText(path) + "\"";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Some editors put a UTF-8 byte order mark before the text; left in place it would become
        // part of the first verb.
        if (lines_.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and comments are kept too, so an index into lines_ plus one is the line
        // number an editor shows.
        lines_.push_back(line);
    }
    if (in.bad()) {
        error = "cannot read script \"" + PrintableText(path) + "\"";
        return false;
    }
    return true;
}

ScriptPlayer::Status ScriptPlayer::BeforeFrame() {
    while (status_ == Status::Playing) {
        // True means this frame is taken, also when a timed-out wait has just failed the script;
        // status_ then already says so.
        if (Continue()) return status_;
        if (next_ >= lines_.size()) return status_ = Status::Finished;
        current_ = next_++;
        std::string why;
        // No return here: the loop goes round again, so the input a line has just queued goes out
        // in this same frame.
        if (!Run(lines_[current_], why)) Fail(why);
    }
    return status_;
}

bool ScriptPlayer::Continue() {
    if (!feeds_.empty()) {
        Feed feed = std::move(feeds_.front());
        feeds_.pop_front();
        feed(*input_);
        return true;
    }
    // Idle frames count only once the queue is empty, so they form the pause after the last input.
    if (idle_ > 0) {
        --idle_;
        return true;
    }
    if (!until_) return false;
    // The condition is tested before the time left, so it can still be met on the last check.
    // Returning false lets the next line start in this very frame.
    if (until_()) {
        until_ = nullptr;
        return false;
    }
    // A limit of 6 frames waits 6 times and fails on the seventh check. With a limit of 0 the
    // condition must hold at once.
    if (untilLeft_-- > 0) return true;
    Fail(untilWhat_ + " did not come in time");
    until_ = nullptr;
    return true;
}

// current_ still points at the line that started the work, so a wait that times out frames later
// is reported under its own line. Queued input is dropped, and the Failed status keeps BeforeFrame
// from reading on.
void ScriptPlayer::Fail(const std::string& why) {
    status_ = Status::Failed;
    error_ = PrintableText("line " + std::to_string(current_ + 1) + ": " + lines_[current_] + ": " + why);
    feeds_.clear();
    idle_ = 0;
}

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, and 0.005 s is none.
long long ScriptPlayer::Frames(double seconds) const { return std::llround(seconds * engine_.time.fixedRate); }

// Cuts the wait before converting it, which also keeps a huge number in the script from reaching
// the rounding.
long long ScriptPlayer::WaitFrames(double seconds) {
    if (seconds > longestWait_) {
        Log::Warning("script line {}: a wait of {} s is cut to {} s, the longest this run waits", current_ + 1, seconds,
                     longestWait_);
        seconds = longestWait_;
    }
    return Frames(seconds);
}

bool ScriptPlayer::OnScreen(glm::vec2 p) const {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < float(engine_.screenWidth) && p.y < float(engine_.screenHeight);
}

bool ScriptPlayer::WorldPoint(const glm::vec3& world, glm::vec2& out) const {
    Camera* camera = Camera::main();
    if (!camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    out = glm::vec2(screen);
    // A point behind the camera can still project to coordinates inside the screen, so its depth
    // must be positive as well. `out` is written even when the answer is false.
    return screen.z > 0.0f && OnScreen(out);
}

bool ScriptPlayer::PlotPoint(int index, glm::vec2& out) const {
    auto* plan = PlanMgr::Instance;
    if (!plan || index < 0 || index >= int(plan->grounds.size()) || !plan->grounds[index]) return false;
    // The middle of the plot's footprint, below any overlay that floats over its building.
    return WorldPoint(plan->grounds[index]->node()->position() + glm::vec3(0.0f, 0.3f, 0.0f), out);
}

Node* ScriptPlayer::FindNode(const std::string& path) const {
    Scene* scene = engine_.activeScene();
    // An empty path would split into no names and match the scene root itself.
    if (!scene || path.empty()) return nullptr;
    std::vector<std::string> names;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) names.push_back(name);
    if (Node* found = FindUnder(scene->root(), names, 0)) return found;
    // The host's overlays (the store sheet, adverts) live in the scene kept across scene switches.
    return FindUnder(engine_.persistentScene().root(), names, 0);
}

bool ScriptPlayer::NodePoint(const std::string& path, glm::vec2& out) const {
    Node* n = FindNode(path);
    // The first node that matches the path decides; if it is inactive, no other match is tried.
    // "wait node" uses this test too, so it waits until the node is active and its centre is on
    // the screen.
    if (!n || !n->activeInHierarchy()) return false;
    const auto corners = RectTransform::Of(n)->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre, also for a rotated
    // rectangle.
    out = glm::vec2((corners[0] + corners[2]) * 0.5f);
    return OnScreen(out);
}

bool ScriptPlayer::GuidePoint(glm::vec2& out, std::string& why) const {
    UIGuideView* view = GuideFlow::View();
    // The failures here use the comma operator: `why` is set and the value after the comma is
    // returned.
    if (!view || view->guideCur < 0) return why = "no tutorial step is showing", false;
    // A step without a target dims the whole screen and takes a tap anywhere on it.
    Node* target = view->clearPos && view->clearPos->activeSelf() ? view->clearPos.Get() : view->bg.Get();
    if (!target || !target->activeInHierarchy()) return why = "the tutorial step has nothing to tap", false;
    const auto corners = RectTransform::Of(target)->GetWorldCorners();
    out = glm::vec2((corners[0] + corners[2]) * 0.5f);
    if (!OnScreen(out)) return why = "the tutorial step's highlight is off the screen", false;
    return true;
}

// Only starts a line's work and does not wait for it. False with `why` set makes BeforeFrame fail
// the script; blank lines and those starting with # count as done.
bool ScriptPlayer::Run(const std::string& line, std::string& why) {
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb) || verb[0] == '#') return true;
    if (verb == "wait") return RunWait(in, why);
    if (verb == "tap") return RunTap(in, why);
    if (verb == "drag") return RunDrag(in, why);
    if (verb == "screenshot") return RunScreenshot(in, why);
    if (verb == "window") return RunWindow(in, why);
    if (verb == "state") return state_(), true;
    // Ends the loop in BeforeFrame through status_, so lines after "quit" are not read.
    if (verb == "quit") return status_ = Status::Quit, true;
    if (verb == "key") {
        std::string key;
        if (!(in >> key) || key != "back") return why = "only \"key back\" is known", false;
        feeds_.push_back([](InputFeed& input) { input.KeyDown(KeyCode::Escape); });
        feeds_.push_back([](InputFeed& input) { input.KeyUp(KeyCode::Escape); });
        // Press and release already take two of the three frames, leaving one for the screens to
        // react.
        idle_ = kTapFrames - 2;
        return true;
    }
    return why = "unknown action \"" + verb + "\"", false;
}

bool ScriptPlayer::RunWait(std::istringstream& in, std::string& why) {
    std::string first;
    in >> first;
    double seconds = -1.0;
    if (first != "node" && first != "gold") {
        std::istringstream number(first);
        // Reading must stop at the end of the word, so "5x" is refused rather than taken as 5.
        if (!(number >> seconds) || !(seconds >= 0.0) || !number.eof())
            return why = "wants a number of seconds, 0 or more", false;
        idle_ = WaitFrames(seconds);
        return true;
    }
    // The last word is the longest wait; a node path is everything before it.
    const std::string rest = Rest(in);
    // Splitting at the last blank allows node names with spaces: "A/My Button 5" gives the path
    // "A/My Button" and a limit of 5 s.
    const auto cut = rest.find_last_of(" \t");
    std::istringstream number(cut == std::string::npos ? std::string() : rest.substr(cut + 1));
    if (cut == std::string::npos || !(number >> seconds) || !(seconds >= 0.0) || !number.eof())
        return why = "wants " + first + (first == "node" ? " PATH" : " N") + " and a number of seconds, 0 or more",
               false;
    const std::string what = rest.substr(0, rest.find_last_not_of(" \t", cut) + 1);
    if (first == "node") {
        // The path is captured by value because the condition runs in later frames, when this
        // line's strings are gone. The node is looked up anew each time, so it may be created
        // during the wait.
        until_ = [this, what] {
            glm::vec2 unused;
            return NodePoint(what, unused);
        };
        untilWhat_ = "node \"" + what + "\"";
    } else {
        std::int64_t gold = 0;
        std::istringstream amount(what);
        if (!(amount >> gold) || !amount.eof()) return why = "wants gold N SECONDS", false;
        until_ = [gold] { return GameData::Instance && GameData::Instance->GetMoney(Gold) >= gold; };
        untilWhat_ = std::to_string(gold) + " gold";
    }
    // The limit is capped like a plain wait, so a shortened run can fail here sooner than the
    // script's own number says.
    untilLeft_ = WaitFrames(seconds);
    return true;
}

bool ScriptPlayer::RunTap(std::istringstream& in, std::string& why) {
    std::string what;
    in >> what;
    glm::vec2 point;
    if (what == "plot") {
        int index = -1;
        if (!(in >> index)) return why = "wants a plot number", false;
        if (!PlotPoint(index, point)) return why = "no plot " + std::to_string(index) + " on the screen", false;
    } else if (what == "node") {
        const std::string path = Rest(in);
        if (path.empty()) return why = "wants a node path", false;
        if (!NodePoint(path, point)) return why = "no active node \"" + path + "\" on the screen", false;
    } else if (what == "world") {
        glm::vec3 world;
        if (!(in >> world.x >> world.y >> world.z)) return why = "wants X Y Z", false;
        if (!WorldPoint(world, point)) return why = "that point is not on the screen", false;
    } else if (what == "guide") {
        if (!GuidePoint(point, why)) return false;
    } else {
        return why = "tap wants plot, node, world or guide", false;
    }
    // Press and release go out together; the input keeps them a frame apart, as a quick click.
    feeds_.push_back([point](InputFeed& input) {
        input.PointerDown(point);
        input.PointerUp(point);
    });
    // The queued call takes the first of the three frames, and these idle ones are the other two.
    idle_ = kTapFrames - 1;
    return true;
}

bool ScriptPlayer::RunDrag(std::istringstream& in, std::string& why) {
    glm::vec2 a, b;
    double seconds = 0.0;
    // Written as a negated comparison so that a value that is not a number would be refused along
    // with negative ones.
    if (!(in >> a.x >> a.y >> b.x >> b.y >> seconds) || !(seconds >= 0.0))
        return why = "wants X1 Y1 X2 Y2 SECONDS", false;
    // Every frame of a drag is queued at once, so its length is bounded.
    if (seconds > kLongestDrag)
        return why = "a drag lasts at most " + std::to_string(int(kLongestDrag)) + " seconds", false;
    // At least one move, so a drag of 0 s still travels to its end before the release. At 60
    // frames a second, 0.5 s gives 30 moves, and 33 frames with press, release and the idle one.
    const int frames = int(std::max(1LL, Frames(seconds)));
    feeds_.push_back([a](InputFeed& input) { input.PointerDown(a); });
    for (int i = 1; i <= frames; ++i) {
        // Worked out from the start point each time, so rounding does not add up and the last move
        // has a factor of exactly 1. From x = 100 to 400 in 3 moves: 200, 300, 400.
        const glm::vec2 at = a + (b - a) * (float(i) / float(frames));
        feeds_.push_back([at](InputFeed& input) { input.PointerMove(at); });
    }
    feeds_.push_back([b](InputFeed& input) { input.PointerUp(b); });
    idle_ = kTapFrames - 2;
    return true;
}

bool ScriptPlayer::RunScreenshot(std::istringstream& in, std::string& why) {
    const std::string path = Rest(in);
    if (path.empty()) return why = "wants a file name", false;
    // Skipping counts as done, so the same script plays with and without a window.
    if (!capture_) {
        Log::Info("script line {}: screenshot \"{}\" skipped: no window to take it from", current_ + 1, path);
        return true;
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, and then there is nothing to create.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return capture_(path, why);
}

bool ScriptPlayer::RunWindow(std::istringstream& in, std::string& why) {
    std::string what;
    in >> what;
    if (what != "minimise" && what != "restore") return why = "wants \"window minimise\" or \"window restore\"", false;
    // As with screenshots, a run without a window logs the line and goes on.
    if (!minimise_) {
        Log::Info("script line {}: window {} skipped: no window", current_ + 1, what);
        return true;
    }
    return minimise_(what == "minimise", why);
}

}  // namespace wm
