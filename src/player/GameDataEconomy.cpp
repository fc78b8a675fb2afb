// GameData: economy formulas in single precision, the level-up rule and the feature locks.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "locale/LanguageMgr.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "player/MoneyMath.h"
#include "player/TableRow.h"

namespace wm {

namespace {

// Text id of the tip on a locked button: "_" marks where the opening level goes.
constexpr int kLockTipText = 169;

// A null result means the tables are not loaded or no row was found. The house formulas below turn
// it into 0, so a caller sees a price, time or capacity of 0 instead of a crash.
const tessaline::HOUSE* House(std::int32_t buildingId) {
    if (!ProtobufMsg::Instance) return nullptr;
    return TableRow::Find(ProtobufMsg::Instance->house.items(), buildingId, "HOUSE");
}

const tessaline::LEVEL* Level(std::int32_t level) {
    if (!ProtobufMsg::Instance) return nullptr;
    return TableRow::Find(ProtobufMsg::Instance->level.items(), level, "LEVEL");
}

// The opening levels and the people multiplier sit together in row 0, so one lookup serves both
// LockLevel and GetRoleBasePower.
const tessaline::LEVELOPEN* LevelOpen() {
    if (!ProtobufMsg::Instance) return nullptr;
    return TableRow::Find(ProtobufMsg::Instance->levelopen.items(), 0, "LEVELOPEN");
}

// With no tables loaded this is 0, which makes GetExp return at once and the progress methods
// report a finished bar.
int LevelRows() { return ProtobufMsg::Instance ? ProtobufMsg::Instance->level.items_size() : 0; }

// price x factor^count: the 64-bit price goes to the nearest float first, the power is the
// single-precision one, and the product is truncated toward zero.
std::int64_t Grown(std::int64_t price, float factor, std::int32_t count) {
    // A price of 100 with factor 1.5 and count 2 gives 225. Count 0 makes the power 1, but the
    // price still passes through float, so 16777217 comes back as 16777216.
    return MoneyMath::TruncToInt64(float(price) * std::pow(factor, float(count)));
}

}  // namespace

// Linear growth: a start of 10 and a step of 2.5 give 17.5 at pro 3. pro is used as passed, with
// no limit applied here.
float GameData::GetHouseCapacity(std::int32_t buildingId, std::int32_t pro) const {
    auto* row = House(buildingId);
    return row ? float(row->capacitystart()) + float(pro) * row->capcity() : 0.0f;
}

// The fraction is dropped only after the full sum is made, so 17.5 becomes 17.
std::int32_t GameData::GetMaxCap(std::int32_t buildingId) const {
    return MoneyMath::TruncToInt32(GetHouseCapacity(buildingId, kMaxPro));
}

std::int64_t GameData::GetHouseCapacityGold(std::int32_t buildingId, std::int32_t pro) const {
    auto* row = House(buildingId);
    return row ? Grown(row->capcitygold(), row->capcitymulti(), pro) : 0;
}

std::int64_t GameData::GetHouseCost(std::int32_t buildingId, std::int32_t pro) const {
    auto* row = House(buildingId);
    return row ? Grown(row->earningstart(), row->shoppower(), pro) : 0;
}

std::int64_t GameData::GetHouseCostGold(std::int32_t buildingId, std::int32_t pro) const {
    auto* row = House(buildingId);
    return row ? Grown(row->shoppowergold(), row->shoppowermulti(), pro) : 0;
}

// Each upgrade takes a fixed step off the start time: 10 with a step of 0.5 gives 8.5 at pro 3. A
// missing row gives 0, so check before dividing by the result.
float GameData::GetHouseTime(std::int32_t buildingId, std::int32_t pro) const {
    auto* row = House(buildingId);
    return row ? float(row->timestart()) - float(pro) * row->waittime() : 0.0f;
}

std::int64_t GameData::GetHouseTimeGold(std::int32_t buildingId, std::int32_t pro) const {
    auto* row = House(buildingId);
    return row ? Grown(row->waittimegold(), row->waittimemulti(), pro) : 0;
}

// The exponent is the reform level of the building, not one of its upgrade counts.
std::int64_t GameData::GetHouseReformGold(std::int32_t buildingId, std::int32_t buildingLevel) const {
    auto* row = House(buildingId);
    return row ? Grown(row->reformgold(), row->reformmulti(), buildingLevel) : 0;
}

// The player's own level is the exponent and also scales the bonus. A power of 100 with multiplier
// 1.5 at level 2 grows to 225, and id 3 adds 3 x 2 x 10 = 60, giving 285.
std::int64_t GameData::GetRoleBasePower(std::int32_t id) const {
    if (!ProtobufMsg::Instance) return 0;
    auto* person = TableRow::Find(ProtobufMsg::Instance->person.items(), id, "PERSON");
    auto* open = LevelOpen();
    if (!person || !open) return 0;
    std::int64_t grown = Grown(person->consumerpower(), open->peoplemulti(), level);
    // The per-level bonus is 32-bit arithmetic (wrapping, as the shipped balance was tuned with)
    // widened with its sign.
    auto bonus = static_cast<std::int32_t>(std::uint32_t(id) * std::uint32_t(level) * 10u);
    return MoneyMath::AddSaturating(grown, bonus);
}

// Sums the rows before roleType on top of a base of 1, so tier 0 gives 1 and tier 2 adds rows 0
// and 1 but not row 2.
std::int32_t GameData::GetPeopleNum() const {
    std::int32_t num = 1;
    if (!ProtobufMsg::Instance) return num;
    auto& tiers = ProtobufMsg::Instance->guestnum.items();
    // A tier past the end of the table counts the rows that exist instead of reading beyond them.
    int below = std::min(roleType, tiers.size());
    for (int i = 0; i < below; ++i) num += tiers.Get(i).guestnumproperty();
    return num;
}

// The floor of 20 holds up to three plots (5 x 3 + 5 = 20); the fourth raises it to 25. Widening
// haveGround first keeps the product from overflowing.
std::int64_t GameData::GetWatchDiamond() const {
    return std::max<std::int64_t>(20, 5 * std::int64_t(haveGround) + 5);
}

std::int32_t GameData::GetThisNeedExp() const {
    auto* row = Level(level);
    return row ? row->exp() : 0;
}

std::int32_t GameData::GetNextNeedExp() const {
    auto* row = Level(level + 1);
    return row ? row->exp() : 0;
}

// Carries leftover experience through several levels in one call. With 90 held, 200 gained and
// needs of 100 then 150, 290 becomes 190 after the first level and 40 after the second.
void GameData::GetExp(std::int32_t getExp) {
    const int rows = LevelRows();
    // The last row is the top level: experience stops counting there.
    if (level >= rows - 1) return;
    // The sum is made in 64 bits and then clamped, so a large gain cannot wrap the 32-bit exp into
    // a negative number.
    exp = std::int32_t(std::clamp<std::int64_t>(std::int64_t(exp) + getExp, INT32_MIN, INT32_MAX));
    // Each pass gains at most one level, and the row count bounds the passes even where a row
    // needs 0. Once exp falls short, neither value changes and the remaining passes do nothing.
    for (int i = 0; i < rows; ++i) {
        std::int32_t need = GetThisNeedExp();
        if (exp < need) continue;
        ++level;
        exp -= need;
        // Arriving at the last row discards the leftover experience and leaves before
        // OnLevelGained; the new level is still saved and experienceChanged still fires below.
        if (level >= rows - 1) {
            exp = 0;
            break;
        }
        // Runs once per level inside the loop, so levelGained listeners see the new level while
        // exp may still cover further levels and the saved values are still the old ones.
        OnLevelGained();
    }
    SaveRecords::SetInt(levelKey, level);
    SaveRecords::SetInt(expKey, exp);
    experienceChanged.Fire();
}

// The level joins listLevelUp before the signal fires, so a listener that reads the list finds it
// there.
void GameData::OnLevelGained() {
    listLevelUp.push_back(level);
    levelGained.Fire(level);
    UpdateGiveRole();
}

float GameData::GetExpProgress() const {
    if (level >= LevelRows()) return 1.0f;
    std::int32_t need = GetThisNeedExp();
    // A level that needs nothing is complete; dividing by it would draw a NaN bar.
    if (need <= 0) return 1.0f;
    return float(exp) / float(need);
}

std::string GameData::GetExpPorgressString() const {
    if (level >= LevelRows()) return "--/--";
    return std::to_string(exp) + "/" + std::to_string(GetThisNeedExp());
}

std::int32_t GameData::LockLevel(std::int32_t id) const {
    if (id < 0 || id > 10) return 0;
    auto* row = LevelOpen();
    if (!row) return 0;
    switch (id) {
        case FeatureLock::Sale: return row->saleopen();
        case FeatureLock::Gold: return row->goldopen();
        case FeatureLock::AllSale: return row->allsaleopen();
        case FeatureLock::Fame: return row->fameopen();
        case FeatureLock::Thief: return row->thiefopen();
        case FeatureLock::HP: return row->hpopen();
        case FeatureLock::LuckRandom: return row->luckrandomopen();
        case FeatureLock::RoleRed: return row->rolered();
        case FeatureLock::InterVedio: return row->intervedio();
        case FeatureLock::LevelNotification: return row->levelnotification();
        default: return row->timepackage();
    }
}

// level counts from 0 while opening levels are compared with level + 1: an opening level of 5 is
// locked at level 3 and open at level 4. An opening level of 0, as for an unknown id, never locks.
// The 64-bit sum cannot wrap.
bool GameData::Lock(std::int32_t id) const { return std::int64_t(level) + 1 < LockLevel(id); }

std::string GameData::LockString(std::int32_t id) const {
    std::string text;
    if (LanguageMgr::Instance) LanguageMgr::Instance->TryGetById(kLockTipText, text);
    std::string tip = std::to_string(LockLevel(id));
    auto first = text.find('_');
    if (first == std::string::npos) {
        Log::Warning("text {} \"{}\" has no \"_\" for the opening level", kLockTipText, text);
        return tip + text;
    }
    // Text after a second "_" is dropped: "_ opens_x" with opening level 5 gives "5 opens".
    auto second = text.find('_', first + 1);
    tip.append(text, 0, first);
    tip.append(text, first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return tip;
}

}  // namespace wm
