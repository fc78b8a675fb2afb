// PlanMgr: the earning multiplier and the timed buffs of the lucky wheel, with their saved texts.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "street/PlanMgr.h"
#include "street/StreetEventLinks.h"

namespace wm {

namespace {

// SaveBuff writes and LoadBuff reads both keys; entry i of one text belongs to entry i of the
// other.
constexpr std::string_view kBuffTimeKey = "buffTime";
constexpr std::string_view kBuffEarningKey = "buffEarning";
// Seconds of running time a buff lasts; no saved buff can have more left.
constexpr float kBuffSeconds = 300.0f;

// "298.5_150_": each value followed by "_".
std::string JoinWithTrail(const std::vector<float>& values) {
    std::string out;
    for (float v : values) out += fmt::format("{}_", v);
    return out;
}

// Drops the trailing "_" that JoinWithTrail leaves, so "298.5_150_" reaches the parser as
// "298.5_150" with no empty last piece.
std::vector<float> SplitSaved(std::string text) {
    while (!text.empty() && text.back() == '_') text.pop_back();
    if (text.empty()) return {};
    return EasyCode::GetFloat(text, '_');
}

}  // namespace

// The bonuses add up instead of multiplying, and the stored earning stays untouched: from an
// earning of 1.0, all three give 1.0 + 1.0 + 1.0 + 0.2 = 3.2.
float PlanMgr::GetEarning() const {
    float shown = earning;
    if (allDouble) shown += 1.0f;
    if (StreetEventLinks::BuyDouble()) shown += 1.0f;
    if (StreetEventLinks::BuyTimePackage()) shown += 0.2f;
    return shown;
}

// earning already contains the size of each running buff, so buff and buffTime must grow together;
// MultipleUpdate later subtracts the same size again.
void PlanMgr::AddBuff(float num) {
    earning += num;
    buff.push_back(num);
    buffTime.push_back(kBuffSeconds);
    StreetEventLinks::UpdateEarningText();
    SaveBuff();
}

void PlanMgr::MultipleUpdate(float dt) {
    // Frame time only counts down to the next tick. The buffs themselves lose a whole intervalMax
    // per tick, not dt.
    interval -= dt;
    if (interval > 0.0f) return;
    interval = intervalMax;
    bool ended = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < buffTime.size(); ++i) {
        buffTime[i] -= intervalMax;
        // A time of exactly 0 survives this tick and ends on the next one.
        if (buffTime[i] < 0.0f) {
            earning -= buff[i];
            ended = true;
            continue;
        }
        // Survivors slide down over the ended entries in both lists at once, which keeps their
        // order and pairing. Times 3, 1, 150 become 1.5, 148.5 with kept = 2.
        buffTime[kept] = buffTime[i];
        buff[kept] = buff[i];
        ++kept;
    }
    buffTime.resize(kept);
    buff.resize(kept);
    if (!ended) return;
    StreetEventLinks::UpdateEarningText();
    SaveBuff();
}

void PlanMgr::SaveBuff() {
    SaveRecords::SetText(kBuffTimeKey, JoinWithTrail(buffTime));
    SaveRecords::SetText(kBuffEarningKey, JoinWithTrail(buff));
}

void PlanMgr::LoadBuff() {
    const std::string timeText = SaveRecords::GetText(kBuffTimeKey);
    if (timeText.empty()) return;
    std::vector<float> times = SplitSaved(timeText);
    std::vector<float> sizes = SplitSaved(SaveRecords::GetText(kBuffEarningKey));
    // Both texts are written together; if they disagree only whole pairs are trusted.
    if (times.size() != sizes.size()) {
        Log::Warning("PlanMgr: saved buffs have {} times and {} sizes; keeping {} pairs", times.size(), sizes.size(),
                     std::min(times.size(), sizes.size()));
        const std::size_t pairs = std::min(times.size(), sizes.size());
        times.resize(pairs);
        sizes.resize(pairs);
    }
    for (float& t : times) {
        if (!std::isfinite(t) || t > kBuffSeconds) {
            Log::Warning("PlanMgr: saved buff time {} is beyond {} s; it gets a full buff", t, kBuffSeconds);
            t = kBuffSeconds;
        }
    }
    buffTime = std::move(times);
    buff = std::move(sizes);
    // Sizes are added on top of the current earning, so loading expects one that holds no buffs
    // yet; a second call would count them twice.
    for (float size : buff) earning += size;
}

}  // namespace wm
