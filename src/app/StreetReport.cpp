// StreetReport: one JSON line from the player state, the street manager and the screen manager.
#include "app/StreetReport.h"

#include <fmt/format.h>

#include "activities/DayNightMgr.h"
#include "audio/SoundMgr.h"
#include "engine/core/Engine.h"
#include "locale/LanguageMgr.h"
#include "platform/NotificationPlugin.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "ui/GuideFlow.h"
#include "ui/UIBase.h"
#include "ui/UIGuideView.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Wraps text as a JSON string. Quotes and backslashes get a backslash in front, and control bytes
// are dropped, not escaped, so a"b followed by a newline comes out as "a\"b" on a single line.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // The cast keeps UTF-8 text whole: where char is signed, bytes from 0x80 up are negative
        // and would fail the comparison, losing every non-ASCII letter.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + '"';
}

// Lists the plots that are not closed. Since closed and null entries are left out, a plot's place
// in the array is not its number; readers must go by "index". Without a manager the result is
// "[]".
std::string Plots(const PlanMgr* plan) {
    std::string out = "[";
    if (plan)
        for (const auto& g : plan->grounds) {
            if (!g || g->groundState == GroundClosed) continue;
            // Longer than the opening bracket means an entry is already there. Testing the text
            // and not the loop position keeps a skipped first plot from leaving a leading comma.
            if (out.size() > 1) out += ',';
            out += fmt::format(
                "{{\"index\":{},\"state\":{},\"building\":{},\"reform\":{},\"pro0\":{},\"pro1\":{},\"pro2\":{}}}",
                g->groundIndex, int(g->groundState), g->buildingId, g->buildingLevel, g->pro0, g->pro1, g->pro2);
        }
    return out + "]";
}

// Screens are named by their nodes, in the order of openList; null entries are passed over.
std::string OpenScreens() {
    std::string out = "[";
    if (auto* root = UIRoot::Instance)
        for (const auto& screen : root->openList) {
            if (!screen) continue;
            if (out.size() > 1) out += ',';
            out += Quote(screen->node()->name());
        }
    return out + "]";
}

// The achievements complete and waiting for their claim.
std::string AchievementsReady(const GameData* data) {
    std::string out = "[";
    if (data)
        for (std::size_t id = 0; id < data->achieveList.size(); ++id)
            if (data->achieveList[id] == 1) out += (out.size() > 1 ? "," : "") + std::to_string(id);
    return out + "]";
}

// The sound ids playing now.
std::string Playing(const SoundMgr* sound) {
    std::string out = "[";
    if (sound)
        for (int id : sound->PlayingIds()) out += (out.size() > 1 ? "," : "") + std::to_string(id);
    return out + "]";
}

// The tutorial step showing, -1 for none.
int GuideShowing() {
    UIGuideView* view = GuideFlow::View();
    return view ? view->guideCur : -1;
}

// The ids of the notifications the host's plug-in holds for later, "[]" without one.
std::string RemindersPending() {
    std::string out = "[";
    if (const NotificationPlugin* plugin = NotificationPlugin::Current())
        for (int id : plugin->pendingIds()) out += (out.size() > 1 ? "," : "") + std::to_string(id);
    return out + "]";
}

// Turns origin and size into two corners, rounded to whole pixels after the addition: x 10, y 20,
// width 30, height 40 gives [10,20,40,60].
std::string Box(const Rect& r) {
    return fmt::format("[{:.0f},{:.0f},{:.0f},{:.0f}]", r.x, r.y, r.x + r.width, r.y + r.height);
}

// The showing step's parts on the screen, as [left, bottom, right, top] in pixels.
std::string GuideFraming() {
    UIGuideView* view = GuideFlow::View();
    // A view can exist with no step showing (guideCur below 0), so both cases give an empty object
    // before Framing is asked for.
    if (!view || view->guideCur < 0) return "{}";
    const GuideFrame f = view->Framing();
    return fmt::format("{{\"view\":{},\"target\":{},\"ring\":{},\"hole\":{},\"bubble\":{},\"title\":{}}}", Box(f.view),
                       Box(f.target), Box(f.ring), Box(f.hole), Box(f.bubble), Box(f.title));
}

}  // namespace

std::string StreetReport::Json(double seconds, long long frames) {
    const GameData* data = GameData::Instance;
    PlanMgr* plan = PlanMgr::Instance;
    const LanguageMgr* lang = LanguageMgr::Instance;
    const SoundMgr* sound = SoundMgr::Instance;
    // These stay 0 when there is no street manager, so the line keeps the same keys either way.
    int opened = 0, walkers = 0, buildings = 0;
    std::int64_t perSecond = 0;
    if (plan) {
        opened = plan->OpenedGroundCount();
        buildings = plan->GetBuildingTypeAllNum();
        walkers = int(plan->peoplesController.size() + plan->thiefController.size());
        perSecond = plan->UpdateGetSecond();
    }
    // Values fill the placeholders by position, so a new key needs its argument at the same place
    // in the list. The helpers return finished JSON and go in unquoted; plain text such as the
    // language and clock must pass through Quote. The level is written one above the stored one:
    // stored 0 reads as 1, which leaves 0 to mean no player data.
    return fmt::format(
        "{{\"seconds\":{},\"frames\":{},\"gold\":{},\"smile\":{},\"diamond\":{},\"level\":{},\"exp\":{},"
        "\"plots_open\":{},\"buildings\":{},\"walkers\":{},\"served\":{},\"income_per_second\":{},"
        "\"open_screens\":{},\"guide\":{},\"plots\":{},\"language\":{},\"sound\":{},\"music\":{},"
        "\"night\":{},\"day\":{},\"achievements_ready\":{},\"burst\":{},\"clock\":{},"
        "\"reminders_pending\":{},\"reminders_shown\":{},\"playing\":{},\"guide_frame\":{}}}",
        seconds, frames, data ? data->GetMoney(Gold) : 0, data ? data->GetMoney(Smile) : 0,
        data ? data->GetMoney(Diamond) : 0, data ? data->level + 1 : 0, data ? data->exp : 0, opened, buildings,
        walkers, PeopleController::servedCount, perSecond, OpenScreens(), GuideShowing(), Plots(plan),
        Quote(lang ? std::string(LanguageMgr::LanguageName(lang->type)) : std::string()),
        sound ? sound->switchAudio : false, sound ? sound->switchBGM : false, DayNightMgr::dayOrNight,
        data ? data->saleDay : 0, AchievementsReady(data), plan ? plan->generateNum : 0,
        Quote(Engine::Exists() ? Engine::Get().clock.NowText() : std::string()), RemindersPending(),
        NotificationPlugin::Current() ? NotificationPlugin::Current()->shownCount() : 0, Playing(sound), GuideFraming());
}

}  // namespace wm
