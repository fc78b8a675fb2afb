// GameData: money, its lifetime totals, the periodic save and the notices of money saved.
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"
#include "player/MoneyMath.h"

namespace wm {

std::int64_t GameData::ReadMoneyText(std::string_view key) {
    std::string text = PlayerPrefs::GetString(key, "0");
    std::int64_t value = 0;
    if (!MoneyMath::ParseInt64(text, value)) {
        Log::Warning("saved \"{}\" holds \"{}\", not a whole number; it reads as 0", key, text);
        return 0;
    }
    if (value < 0) {
        Log::Warning("saved \"{}\" holds {}, below 0; it reads as 0", key, value);
        return 0;
    }
    return value;
}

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

void GameData::AddMoney(int type, std::int64_t number) {
    std::int64_t sum = MoneyMath::AddSaturating(money[type], number);
    // Losses larger than the balance (a robbed customer's smiles, a spend nobody checked) stop
    // at 0: a balance is never negative.
    money[type] = sum < 0 ? 0 : sum;
    if (number > 0) moneyReally[type] = MoneyMath::AddSaturating(moneyReally[type], number);
}

void GameData::MoneyNotSave(int type, std::int64_t number) {
    if (!ValidType(type, "MoneyNotSave")) return;
    const std::int64_t before = money[type];
    AddMoney(type, number);
    unwrittenMoney_ |= 1u << type;
    moneyChanged.Fire(MoneyChange{type, before, money[type]});
}

void GameData::WriteMoney(int type) {
    unwrittenMoney_ &= ~(1u << type);
    PlayerPrefs::SetString(MoneyTypeName(type), std::to_string(money[type]));
    PlayerPrefs::SetString(MoneyReallyName(type), std::to_string(moneyReally[type]));
}

void GameData::SaveMoney(int type, std::int64_t number) {
    if (!ValidType(type, "SaveMoney")) return;
    std::int64_t before = money[type];
    AddMoney(type, number);
    WriteMoney(type);
    const MoneyChange change{type, before, money[type]};
    moneyChanged.Fire(change);
    moneySaved.Fire(change);
}

void GameData::Update(float dt) {
    saveTime -= dt;
    if (saveTime >= 0.0f) return;
    saveTime = saveTimeMax;
    for (int t = 0; t < kMoneyTypeCount; ++t) {
        SaveMoney(t, 0);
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
    for (int t = 0; t < kMoneyTypeCount; ++t) WriteMoney(t);
}

void GameData::OnApplicationQuit() {
    for (int t = 0; t < kMoneyTypeCount; ++t) WriteMoney(t);
}

}  // namespace wm
