// GameData: money, its lifetime totals, the periodic save and the notices of money saved.
#include <string>

#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "player/GameData.h"
#include "player/MoneyMath.h"

namespace wm {

// Keeps a balance and a lifetime total for each currency, both changed through AddMoney. SaveMoney
// writes the result at once, while MoneyNotSave only sets a bit in unwrittenMoney_ and leaves the
// write to LateUpdate, so many changes in one frame cost one write. WriteMoney clears that bit.
// Update saves every currency on a timer, and pause and quit write them all whatever the bits say.
std::int64_t GameData::ReadMoneyText(std::string_view key) { return SaveRecords::GetAmount(key); }

bool GameData::ValidType(int type, std::string_view operation) const {
    if (type >= 0 && type < kMoneyTypeCount) return true;
    Log::Warning("{}: no money type {}", operation, type);
    return false;
}

std::int64_t GameData::GetMoney(int type) const { return ValidType(type, "GetMoney") ? money[type] : 0; }

std::int64_t GameData::GetMoneyReally(int type) const {
    return ValidType(type, "GetMoneyReally") ? moneyReally[type] : 0;
}

bool GameData::GetMoneyEnough(int type, std::int64_t need) const {
    return ValidType(type, "GetMoneyEnough") && money[type] >= need;
}

// The type must already have passed ValidType, because the arrays are indexed unchecked. A balance
// of 30 with -50 ends at 0, and the lifetime total ignores the loss.
void GameData::AddMoney(int type, std::int64_t number) {
    std::int64_t sum = MoneyMath::AddSaturating(money[type], number);
    // Losses larger than the balance (a robbed customer's smiles, a spend nobody checked) stop
    // at 0: a balance is never negative.
    money[type] = sum < 0 ? 0 : sum;
    if (number > 0) moneyReally[type] = MoneyMath::AddSaturating(moneyReally[type], number);
}

void GameData::MoneyNotSave(int type, std::int64_t number, MoneySource source) {
    if (!ValidType(type, "MoneyNotSave")) return;
    const std::int64_t before = money[type];
    AddMoney(type, number);
    // One bit per type: Diamond, type 2, sets the value 4.
    unwrittenMoney_ |= 1u << type;
    moneyChanged.Fire(MoneyChange{type, before, money[type], source});
}

void GameData::WriteMoney(int type) {
    unwrittenMoney_ &= ~(1u << type);
    SaveRecords::SetAmount(MoneyTypeName(type), money[type]);
    SaveRecords::SetAmount(MoneyReallyName(type), moneyReally[type]);
}

void GameData::SaveMoney(int type, std::int64_t number, MoneySource source) {
    if (!ValidType(type, "SaveMoney")) return;
    std::int64_t before = money[type];
    AddMoney(type, number);
    WriteMoney(type);
    const MoneyChange change{type, before, money[type], source};
    // Both signals follow the write, so listeners find the new balance already stored.
    moneyChanged.Fire(change);
    moneySaved.Fire(change);
}

void GameData::Update(float dt) {
    saveTime -= dt;
    if (saveTime >= 0.0f) return;
    // The timer restarts in full, so one very long frame causes one save, not several in a row.
    saveTime = saveTimeMax;
    for (int t = 0; t < kMoneyTypeCount; ++t) {
        // Adding 0 leaves the balance alone but still writes it and fires both signals with before
        // equal to after.
        SaveMoney(t, 0, MoneySource::PeriodicSave);
        periodicSaved.Fire();
    }
}

void GameData::LateUpdate(float) {
    if (unwrittenMoney_ == 0) return;
    for (int t = 0; t < kMoneyTypeCount; ++t)
        if (unwrittenMoney_ & (1u << t)) WriteMoney(t);
}

void GameData::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Writes now because a paused game may be ended without another LateUpdate.
    for (int t = 0; t < kMoneyTypeCount; ++t) WriteMoney(t);
}

void GameData::OnApplicationQuit() {
    for (int t = 0; t < kMoneyTypeCount; ++t) WriteMoney(t);
}

}  // namespace wm
