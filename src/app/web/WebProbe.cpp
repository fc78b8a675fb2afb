// WebProbe: what the page can ask the running game, for browser tests and for anyone looking at
// a player's page in the browser's console. It reads and never changes the game:
//   wm_web_state()      the state line of scripted runs (gold, level, plots, open screens, the
//                       tutorial step...) with "hud_gold" and "hud_earning", the HUD's gold and
//                       earning texts as drawn, "frame_rate", the frames a second the game asks
//                       for, and "offline_offer", the gold the offline income screen offers (0
//                       when it is not open)
//   wm_web_point(WHAT)  "x y": where a scripted tap on WHAT would land ("plot N", "node PATH",
//                       "guide"), in drawing-buffer pixels from the bottom-left; "" when not on
//                       the screen
// Both return text that stays valid until the next call.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/ScriptPlayer.h"
#include "app/StreetReport.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "ui/UIIncome.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + '"';
}

std::string HudGold() {
    UIMain* hud = UIRoot::Instance ? UIRoot::Instance->uiMain.Get() : nullptr;
    if (!hud || hud->textCoins.empty() || !hud->textCoins[0].Get()) return "";
    return hud->textCoins[0]->text();
}

std::string HudEarning() {
    UIMain* hud = UIRoot::Instance ? UIRoot::Instance->uiMain.Get() : nullptr;
    return hud && hud->earningText ? hud->earningText->text() : "";
}

std::int64_t OfflineOffer() {
    UIIncome* screen = UIRoot::Instance ? UIRoot::Instance->uiIncome.Get() : nullptr;
    return screen && screen->node()->activeInHierarchy() ? screen->income : 0;
}

}  // namespace
}  // namespace wm

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wm_web_state() {
    static std::string line;
    if (!wm::Engine::Exists()) return "";
    const wm::Engine& engine = wm::Engine::Get();
    line = wm::StreetReport::Json(engine.time.time, engine.time.frameCount);
    line.insert(line.size() - 1,
                fmt::format(",\"hud_gold\":{},\"hud_earning\":{},\"frame_rate\":{},\"offline_offer\":{}",
                            wm::Quoted(wm::HudGold()), wm::Quoted(wm::HudEarning()), engine.time.targetFrameRate,
                            wm::OfflineOffer()));
    return line.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* wm_web_point(const char* what) {
    static std::string answer;
    static std::unique_ptr<wm::ScriptPlayer> finder;
    answer.clear();
    if (!wm::Engine::Exists() || !what) return "";
    if (!finder) finder = std::make_unique<wm::ScriptPlayer>(wm::Engine::Get(), wm::Input::Get(), [] {});
    const std::string text(what);
    glm::vec2 at{0.0f};
    bool found = false;
    std::string why;
    if (text.rfind("plot ", 0) == 0) {
        found = finder->PlotPoint(std::atoi(text.c_str() + 5), at);
    } else if (text.rfind("node ", 0) == 0) {
        found = finder->NodePoint(text.substr(5), at);
    } else if (text == "guide") {
        found = finder->GuidePoint(at, why);
    }
    if (found) answer = fmt::format("{} {}", at.x, at.y);
    return answer.c_str();
}
}
