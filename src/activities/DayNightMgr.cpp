// DayNightMgr: the clock, task draws, counters, texts and the saved day state.
#include "activities/DayNightMgr.h"

#include "street/StreetNotices.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "activities/DayNightLinks.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "locale/LanguageMgr.h"
#include "player/SaveRecord.h"

namespace wm {

namespace {

// Runs a clock that alternates day and night, and keeps one task whose counters are fed through
// Get. Update moves the clock into EndDay or EndNight; the latter opens the summary, and GetEnd
// pays a complete task and has ResetTask draw the next. The task state is static, while the
// lengths and the light belong to the instance. DaySave and DayLoad carry that state through
// PlayerPrefs, except needCount, which is worked out again from the level row.
constexpr glm::vec3 kDayColor{1.0f, 1.0f, 1.0f};

// On overflow the signs pick the limit: equal signs give the maximum, different signs the minimum.
// A zero operand cannot overflow, so testing for negative is enough.
std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out))
        return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

// A sum overflows only when both operands have the same sign, so the sign of b alone picks the
// limit: maximum + 1 stays at the maximum.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

// A saved counter text; anything that is not a whole 64-bit number reads as 0 with a warning.
std::int64_t ParseCounter(std::string_view key, const std::string& text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit without an error, so the end check
    // is what rejects "12x"; an empty text already fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Log::Warning("DayNightMgr: saved counter {} = \"{}\" is not a number; counting from 0", key, text);
        return 0;
    }
    // Counters are kept at 0 or more, so a saved "-5" reads as 0, without a warning.
    return value < 0 ? 0 : value;
}

}  // namespace

void DayNightMgr::Start() {
    // Scales the fields in place, 9 minutes becoming 540 seconds, so this must run once per
    // object.
    dayTime *= 60.0f;
    nightTime *= 60.0f;
}

void DayNightMgr::Update(float dt) {
    if (DayNightLinks::GuideShowing()) return;
    // While dayOrNight is still -1 neither branch runs, so the clock waits for DayLoad or a reset.
    if (dayOrNight == 0) {
        timeCount += dt;
        if (timeCount > dayTime) EndDay();
    } else if (dayOrNight == 1) {
        timeCount += dt;
        if (timeCount > nightTime) EndNight();
    }
}

void DayNightMgr::EndDay() {
    timeCount = 0.0f;
    dayOrNight = 1;
    TintLight(glm::vec3(nightColor), 1.0f, kTintSeconds);
    DayNightLinks::NightBegins();
}

void DayNightMgr::EndNight() {
    // The summary must not open over another screen: keep it night and try again shortly.
    if (DayNightLinks::AnyScreenOpen()) {
        timeCount -= kNightRetrySeconds;
        return;
    }
    timeCount = 0.0f;
    dayOrNight = 0;
    TintLight(kDayColor, 0.0f, kTintSeconds);
    DayNightLinks::NextSaleDay();
    // The new morning and its owed summary are saved at once: a quit or a crash before the
    // summary's close shows it again at the next start instead of losing the night's reward.
    summaryPending = 1;
    summaryReward = GetComplete() ? GetNumber() : 0;
    DaySave();
    DayNightLinks::OpenSummary();
    DayNightLinks::DayBegins();
}

void DayNightMgr::TintLight(const glm::vec3& color, float glow, float seconds) {
    // A scene that names no light is tinted through its main one.
    if (!light) light = Light::main();
    Light* target = light.Get();
    if (!target) return;
    // A new tint replaces one still running, so day and night never fight over the colour.
    TweenManager& tweens = TweenManager::Get();
    tweens.Kill(target);
    if (seconds <= 0.0f) {
        target->color = color;
        target->glow = glow;
        return;
    }
    // The colour and the lamps' glow turn together.
    tweens
        .To<glm::vec4>([target] { return glm::vec4(target->color, target->glow); },
                       [target](glm::vec4 c) {
                           target->color = glm::vec3(c);
                           target->glow = c.w;
                       },
                       glm::vec4(color, glow), seconds)
        .SetLink(target);
}

void DayNightMgr::ResetTask(std::int32_t taskId) {
    timeCount = 0.0f;
    dayOrNight = 0;
    got = 0;
    const std::int32_t rows = TaskRowCount();
    getCount.assign(std::size_t(rows), 0);
    // Drawn even when a row is forced, so a taskId beyond the table still leaves a task in place.
    task = Engine::Get().random.Range(0, rows);
    if (taskId >= 0) {
        if (taskId < rows) {
            task = taskId;
        } else {
            Log::Warning("DayNightMgr: task {} is not a row of DAILYTASKS ({} rows); keeping the drawn task {}", taskId,
                         rows, task);
        }
    }
    // The target is taken from the level held now and stored; GetProgress keeps using the stored
    // value if the level rises later.
    needCount = TaskTarget(task);
    RefreshTaskPanel();
    DayNightLinks::ShowTaskPanel(true);
}

void DayNightMgr::ResetTaskGuide2() {
    timeCount = 0.0f;
    dayOrNight = 0;
    got = 0;
    task = ReformTask;
    needCount = TaskTarget(task);
    // resize keeps the amounts already counted and fills only new slots with 0, where the assign
    // in ResetTask would wipe them.
    if (getCount.size() < std::size_t(TaskRowCount())) getCount.resize(std::size_t(TaskRowCount()), 0);
    RefreshTaskPanel();
    DayNightLinks::ShowTaskPanel(true);
}

void DayNightMgr::Get(TaskKind kind, std::int64_t count) {
    const std::int32_t index = kind;
    if (index < 0 || std::size_t(index) >= getCount.size()) {
        Log::Warning("DayNightMgr: no day-task counter {} ({} counters); {} not counted", index, getCount.size(),
                     count);
        return;
    }
    std::int64_t& counter = getCount[std::size_t(index)];
    counter = SaturatingAdd(counter, count);
    if (counter < 0) counter = 0;
    RefreshTaskPanel();
}

std::int64_t DayNightMgr::GetNumber() const {
    const auto* tables = ProtobufMsg::Instance;
    const std::int32_t row = DayNightLinks::PlayerLevelRow();
    if (!tables || row < 0) return 0;
    // Uses the income at the moment of the call, so the reward can change while the task runs.
    return SaturatingMul(DayNightLinks::IncomePerSecond(), tables->level.items(row).dailyreward());
}

float DayNightMgr::GetProgress() const {
    // A target of 0 (a table row without one) is met from the start instead of dividing by zero.
    if (needCount <= 0) return 1.0f;
    // The ratio is not capped: 450 of 300 gives 1.5.
    return float(CounterOf(task)) / float(needCount);
}

std::string DayNightMgr::GetProgressText() const {
    return EasyCode::GetLongString(CounterOf(task)) + "/" + EasyCode::GetLongString(needCount);
}

std::string DayNightMgr::GetTaskDescripts() const {
    const auto* tables = ProtobufMsg::Instance;
    if (!tables || task < 0 || task >= TaskRowCount() || !LanguageMgr::Instance) return {};
    const std::string& text = LanguageMgr::Instance->GetById(tables->dailytasks.items(task).des());
    const auto pieces = EasyCode::GetString(text, '_');
    // The target goes between the first two pieces; later pieces are dropped, and a text with a
    // single piece ends in the number.
    std::string out = pieces[0] + EasyCode::GetLongString(needCount);
    if (pieces.size() > 1) out += pieces[1];
    return out;
}

void DayNightMgr::GetEnd(std::int32_t db) {
    if (GetComplete()) {
        const std::int64_t amount = SaturatingMul(db, SummaryReward());
        DayNightLinks::PayNightReward(amount, db);
    }
    summaryPending = 0;
    summaryReward = 0;
    ResetTask(-1);
    RefreshTaskPanel();
    // Paid and drawn: the next start must neither pay this night again nor count the old task.
    DaySave();
}

std::int64_t DayNightMgr::SummaryReward() const { return summaryPending ? summaryReward : GetNumber(); }

void DayNightMgr::DaySave() {
    // Before DayLoad there is nothing of this run to keep, and writing would wipe the saved day.
    if (dayOrNight < 0) return;
    SaveRecords::SetInt(kTaskKey, task);
    SaveRecords::SetFloat(kTimeCountKey, timeCount);
    for (std::size_t i = 0; i < getCount.size(); ++i)
        SaveRecords::SetText(std::string(kGetCountKey) + std::to_string(i), std::to_string(getCount[i]));
    SaveRecords::SetInt(kNightKey, dayOrNight);
    SaveRecords::SetInt(kGotKey, got);
    SaveRecords::SetInt(kSummaryKey, summaryPending);
    SaveRecords::SetText(kSummaryRewardKey, std::to_string(summaryReward));
}

void DayNightMgr::DayLoad() {
    ResetTask(SaveRecords::GetInt(kTaskKey));
    for (std::size_t i = 0; i < getCount.size(); ++i) {
        const std::string key = std::string(kGetCountKey) + std::to_string(i);
        getCount[i] = ParseCounter(key, SaveRecords::GetText(key));
    }
    timeCount = SaveRecords::GetFloat(kTimeCountKey);
    if (!std::isfinite(timeCount) || timeCount < 0.0f) {
        Log::Warning("DayNightMgr: saved {} = {} is not a time; the day restarts", kTimeCountKey, timeCount);
        timeCount = 0.0f;
    }
    dayOrNight = SaveRecords::GetInt(kNightKey);
    if (dayOrNight != 0 && dayOrNight != 1) {
        Log::Warning("DayNightMgr: saved {} = {} is neither day nor night; it is day", kNightKey, dayOrNight);
        dayOrNight = 0;
    }
    got = SaveRecords::GetInt(kGotKey) != 0 ? 1 : 0;
    summaryPending = SaveRecords::GetInt(kSummaryKey) != 0 ? 1 : 0;
    summaryReward = summaryPending ? ParseCounter(kSummaryRewardKey, SaveRecords::GetText(kSummaryRewardKey)) : 0;
    // A save loaded at night starts in the night's light, fireflies out.
    if (dayOrNight == 1) {
        TintLight(glm::vec3(nightColor), 1.0f, 0.0f);
        DayNightLinks::NightBegins();
    }
    RefreshTaskPanel();
    DayNightLinks::ShowTaskPanel(got == 0);
    if (summaryPending) DayNightLinks::OpenSummary();
}

void DayNightMgr::DayGot() {
    got = 1;
    // Saved at once so the claim outlasts a restart; the flag has to be set before this call.
    DaySave();
}

void DayNightMgr::RefreshTaskPanel() const { DayNightLinks::RefreshTaskPanel(); }

std::int32_t DayNightMgr::TaskRowCount() {
    const auto* tables = ProtobufMsg::Instance;
    return tables ? tables->dailytasks.items_size() : 0;
}

std::int64_t DayNightMgr::TaskTarget(std::int32_t taskKind) {
    const auto* tables = ProtobufMsg::Instance;
    const std::int32_t row = DayNightLinks::PlayerLevelRow();
    if (!tables || row < 0) return 0;
    const auto& level = tables->level.items(row);
    switch (taskKind) {
        case SmileTask:
            return level.needsmail();
        case GoldTask:
            return level.needcoins();
        case ReformTask:
            return level.needlevel();
        default:
            Log::Warning("DayNightMgr: task {} has no target", taskKind);
            return 0;
    }
}

std::int64_t DayNightMgr::CounterOf(std::int32_t index) {
    // An index without a counter reads as 0, so progress can be asked for while getCount is still
    // empty.
    if (index < 0 || std::size_t(index) >= getCount.size()) return 0;
    return getCount[std::size_t(index)];
}

void DayNightMgr::Awake() {
    RegisterInstance(this);
    // Connected before the screen manager (it is created first), so the day is loaded before
    // the HUD first paints.
    StreetNotices::startingDay.Connect(this, [this] { DayLoad(); });
    StreetNotices::firstGame.Connect(this, [this] { ResetTaskGuide2(); });
    StreetNotices::leaving.Connect(this, [this] { DaySave(); });
    StreetNotices::customerPaid.Connect(this, [this](std::int64_t gold) { Get(GoldTask, gold); });
    StreetNotices::customerLeft.Connect(this, [this](std::int64_t smiles) { Get(SmileTask, smiles); });
}

}  // namespace wm
