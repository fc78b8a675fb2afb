// ScriptPlayer: reads the script and feeds its taps, drags and keys through the engine's input.
#include "app/ScriptPlayer.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

// Frames a tap needs: the press shows in one, the release in the next, and the screens react in
// the one after.
constexpr int kTapFrames = 3;

}  // namespace

bool ScriptPlayer::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script \"" + path + "\"";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) lines_.push_back(line);
    return true;
}

bool ScriptPlayer::Play(std::string& error, bool& quit) {
    quit = false;
    for (std::size_t i = 0; i < lines_.size() && !quit; ++i) {
        std::string why;
        if (!Run(lines_[i], why, quit)) {
            error = "line " + std::to_string(i + 1) + ": " + lines_[i] + ": " + why;
            return false;
        }
    }
    return true;
}

void ScriptPlayer::Frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) step_();
}

bool ScriptPlayer::OnScreen(glm::vec2 p) const {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < float(engine_.screenWidth) && p.y < float(engine_.screenHeight);
}

bool ScriptPlayer::WorldPoint(const glm::vec3& world, glm::vec2& out) const {
    Camera* camera = Camera::main();
    if (!camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    out = glm::vec2(screen);
    return screen.z > 0.0f && OnScreen(out);
}

bool ScriptPlayer::PlotPoint(int index, glm::vec2& out) const {
    auto* plan = PlanMgr::Instance;
    if (!plan || index < 0 || index >= int(plan->grounds.size()) || !plan->grounds[index]) return false;
    // The middle of the plot's footprint, below any overlay that floats over its building.
    return WorldPoint(plan->grounds[index]->node()->position() + glm::vec3(0.0f, 0.3f, 0.0f), out);
}

bool ScriptPlayer::NodePoint(const std::string& path, glm::vec2& out) const {
    Scene* scene = engine_.activeScene();
    Node* n = scene ? scene->Find(path) : nullptr;
    if (!n || !n->activeInHierarchy()) return false;
    const auto corners = RectTransform::Of(n)->GetWorldCorners();
    out = glm::vec2((corners[0] + corners[2]) * 0.5f);
    return OnScreen(out);
}

void ScriptPlayer::Tap(glm::vec2 point) {
    Input::Get().Tap(point);
    Frames(kTapFrames);
}

bool ScriptPlayer::Run(const std::string& line, std::string& why, bool& quit) {
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb) || verb[0] == '#') return true;
    const int rate = engine_.time.fixedRate;
    if (verb == "wait") {
        double seconds = -1.0;
        if (!(in >> seconds) || seconds < 0.0) return why = "wants a number of seconds, 0 or more", false;
        Frames(int(std::llround(seconds * rate)));
        return true;
    }
    if (verb == "state") return state_(), true;
    if (verb == "quit") return quit = true, true;
    if (verb == "key") {
        std::string key;
        if (!(in >> key) || key != "back") return why = "only \"key back\" is known", false;
        Input::Get().KeyDown(KeyCode::Escape);
        Frames(1);
        Input::Get().KeyUp(KeyCode::Escape);
        Frames(kTapFrames - 1);
        return true;
    }
    if (verb == "drag") {
        glm::vec2 a, b;
        double seconds = 0.0;
        if (!(in >> a.x >> a.y >> b.x >> b.y >> seconds) || seconds < 0.0)
            return why = "wants X1 Y1 X2 Y2 SECONDS", false;
        const int frames = std::max(1, int(std::llround(seconds * rate)));
        Input::Get().PointerDown(a);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Input::Get().PointerMove(a + (b - a) * (float(i) / float(frames)));
            Frames(1);
        }
        Input::Get().PointerUp(b);
        Frames(kTapFrames - 1);
        return true;
    }
    if (verb != "tap") return why = "unknown action \"" + verb + "\"", false;
    std::string what;
    in >> what;
    glm::vec2 point;
    if (what == "plot") {
        int index = -1;
        if (!(in >> index)) return why = "wants a plot number", false;
        if (!PlotPoint(index, point)) return why = "no plot " + std::to_string(index) + " on the screen", false;
    } else if (what == "node") {
        std::string path;
        if (!(in >> path)) return why = "wants a node path", false;
        if (!NodePoint(path, point)) return why = "no active node \"" + path + "\" on the screen", false;
    } else if (what == "world") {
        glm::vec3 world;
        if (!(in >> world.x >> world.y >> world.z)) return why = "wants X Y Z", false;
        if (!WorldPoint(world, point)) return why = "that point is not on the screen", false;
    } else {
        return why = "tap wants plot, node or world", false;
    }
    Tap(point);
    return true;
}

}  // namespace wm
