// GameData: loading the saved state, saved counters and flags, roles, achievements, versions.
#include "player/GameData.h"

#include <algorithm>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "player/SaveRecord.h"
#include "player/TableRow.h"

namespace wm {

namespace {

// Keeps the player's progress in fields that mirror numbered and named keys of the save. Awake
// registers the instance and runs Init, which fills the fields through SaveRecords, repairs the
// plot count and starts a new day's counters. After that the save methods change the field and
// write its key together, so the two stay in step. UpdateVersion and UpdateGiveRole also need the
// config tables and do nothing until ProtobufMsg has an instance.
bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::int32_t>& list, std::int32_t id) {
    if (!Contains(list, id)) list.push_back(id);
}

}  // namespace

// No separator is added, so "groundKey", 7 and "groundState" give "groundKey7groundState". These
// strings are the save format: a changed prefix or suffix would no longer find existing progress.
std::string GameData::NumberedKey(std::string_view prefix, std::int32_t n, std::string_view suffix) {
    std::string key(prefix);
    key += std::to_string(n);
    key += suffix;
    return key;
}

void GameData::Awake() {
    RegisterInstance(this);
    Init();
}

void GameData::OnDestroy() { UnregisterInstance(this); }

// The lists are cleared before they are filled, so a second call rebuilds them without duplicates.
// A new day also fires watchTimesSaved and possibly achievementSaved from inside this load.
void GameData::Init() {
    for (int t = 0; t < kMoneyTypeCount; ++t) {
        money[t] = ReadMoneyText(MoneyTypeName(t));
        moneyReally[t] = ReadMoneyText(MoneyReallyName(t));
    }
    level = SaveRecords::GetInt(levelKey);
    exp = SaveRecords::GetInt(expKey);
    thiefNum = SaveRecords::GetInt("thiefNum");
    uuid = SaveRecords::GetInt("buildinguuid");
    haveGround = SaveRecords::GetInt("haveGround");
    // Has to follow the read of haveGround, which it compares with the recount and may replace.
    CheckGroundCount();
    saleDay = SaveRecords::GetInt("saleDay");
    openLevel = SaveRecords::GetInt("openLevel");
    openHP = SaveRecords::GetInt("openHP");
    batterySaver = SaveRecords::GetInt("batterySaver");
    buyTimePackage = float(SaveRecords::GetInt("BuyTimePackage"));
    roleType = SaveRecords::GetInt("roleType");
    curScene = SaveRecords::GetInt("CurScenes");

    roles.clear();
    // Roles 0 and 1 belong to every player, so they are written on each load, before the loop
    // below reads the slots back.
    SaveRole(0);
    SaveRole(1);
    for (int id = 0; id < kRoleSlots; ++id)
        if (GetRole(id) == 1) AddOnce(roles, id);

    achieveList.clear();
    // Has to be complete before the new-day branch below, because SaveAchieve refuses an id that
    // has no entry in this list.
    for (int id = 0; id < kAchieveSlots; ++id) achieveList.push_back(GetAchieve(id));

    buildingsBuild.clear();
    for (int id = 0; id < kBuildingSlots; ++id)
        if (GetBuildingsBuild(id) == 1) AddOnce(buildingsBuild, id);

    logindays = SaveRecords::GetInt("LoginDays");
    loginSpace = EasyCode::LoginSpacing();
    if (loginSpace) {
        ++logindays;
        SaveRecords::SetInt("LoginDays", logindays);
        watchTimes = 0;
        SaveWatchTimes();
        watchGetCount = 0;
        SaveWatchGetCount();
        // The video ladder starts over, and with it a claim it was waiting for, so the
        // achievements marker does not stay lit for a claim the ladder no longer offers.
        if (!achieveList.empty() && achieveList[0] == 1) SaveAchieve(0, 0);
    } else {
        watchTimes = SaveRecords::GetInt("watchVideoTimes");
        watchGetCount = SaveRecords::GetInt("watchGetCount");
    }
    buyDouble = SaveRecords::GetInt("firstCost") > 0;
}

// A key that is present is trusted even if it holds 0; only a missing one leads to a recount.
// Three plots owned with a fourth on offer give 3, all 30 owned with none on offer give 29, and
// none owned gives 0, not -1.
void GameData::CheckGroundCount() {
    if (PlayerPrefs::HasKey("haveGround")) return;
    int owned = 0;
    bool onOffer = false;
    for (int n = 0; n < kPlotSlots; ++n) {
        const std::int32_t state = SaveRecords::GetInt(NumberedKey("groundKey", n, "groundState"));
        owned += state == GroundOwned ? 1 : 0;
        onOffer = onOffer || state == GroundForSale;
    }
    // Each plot bought puts the next on offer and counts; the last one finds none to offer.
    const std::int32_t count = onOffer || owned == 0 ? owned : owned - 1;
    if (count == haveGround) return;
    Log::Warning("saved \"haveGround\" is missing while {} plots are owned; it becomes {}", owned, count);
    haveGround = count;
    SaveRecords::SetInt("haveGround", haveGround);
}

void GameData::SaveGroundNum() {
    ++haveGround;
    SaveRecords::SetInt("haveGround", haveGround);
}

void GameData::Saveuuid() {
    ++uuid;
    SaveRecords::SetInt("buildinguuid", uuid);
}

void GameData::SaveSaleDay() {
    ++saleDay;
    SaveRecords::SetInt("saleDay", saleDay);
}

void GameData::SaveThiefNum() {
    ++thiefNum;
    SaveRecords::SetInt("thiefNum", thiefNum);
}

void GameData::SaveOpenLevel(std::int32_t value) {
    openLevel = value;
    SaveRecords::SetInt("openLevel", openLevel);
}

void GameData::SaveOpenHP(std::int32_t value) {
    openHP = value;
    SaveRecords::SetInt("openHP", openHP);
}

void GameData::SaveBatterySaver(std::int32_t value) {
    batterySaver = value;
    SaveRecords::SetInt("batterySaver", batterySaver);
    // FrameRate reads batterySaver, so the field must be set first; a value of 1 gives 30 and
    // anything else 60.
    Engine::Get().time.targetFrameRate = FrameRate();
}

void GameData::SaveWatchTimes() {
    watchTimesSaved.Fire(watchTimes);
    SaveRecords::SetInt("watchVideoTimes", watchTimes);
}

void GameData::SaveWatchGetCount() { SaveRecords::SetInt("watchGetCount", watchGetCount); }

void GameData::ChangeScene(std::int32_t scene) {
    curScene = scene;
    SaveRecords::SetInt("CurScenes", curScene);
}

// Saving an owned role again changes nothing. Init reads back only ids below kRoleSlots, so a role
// with a higher id needs that constant raised to survive a restart.
void GameData::SaveRole(std::int32_t id) {
    SaveRecords::SetInt(NumberedKey("Role", id), 1);
    AddOnce(roles, id);
}

std::int32_t GameData::GetRole(std::int32_t id) const { return SaveRecords::GetInt(NumberedKey("Role", id)); }

void GameData::SaveAchieve(std::int32_t id, std::int32_t condition) {
    // Before Init has filled the list every id is refused, and then neither the save nor the
    // listeners see the change.
    if (id < 0 || id >= std::int32_t(achieveList.size())) {
        Log::Warning("SaveAchieve: no achievement {} (ids 0..{})", id, achieveList.size() - 1);
        return;
    }
    SaveRecords::SetInt(NumberedKey("Achieve", id), condition);
    achieveList[id] = condition;
    achievementSaved.Fire(id, condition);
}

std::int32_t GameData::GetAchieve(std::int32_t id) const {
    return SaveRecords::GetInt(NumberedKey("Achieve", id));
}

void GameData::SaveBuildingsBuild(std::int32_t id) {
    SaveRecords::SetInt(NumberedKey("BuildingsBuild", id), 1);
    AddOnce(buildingsBuild, id);
}

// Reads the save, not the buildingsBuild list, which lets Init use it to build that list.
std::int32_t GameData::GetBuildingsBuild(std::int32_t id) const {
    return SaveRecords::GetInt(NumberedKey("BuildingsBuild", id));
}

void GameData::UpdateVersion() {
    auto* tables = ProtobufMsg::Instance;
    if (!tables) return;
    int last = tables->guestnum.items_size() - 1;
    // With 12 rows a saved tier of 15 becomes 11. An empty table gives last = -1 and leaves the
    // tier alone, so missing rows do not wipe progress.
    if (last >= 0 && roleType > last) {
        roleType = last;
        SaveRecords::SetInt("roleType", roleType);
    }
}

void GameData::UpdateGiveRole() {
    if (!ProtobufMsg::Instance) return;
    auto* row = TableRow::Find(ProtobufMsg::Instance->level.items(), level, "LEVEL");
    if (!row) return;
    std::int32_t id = row->openguestproperty();
    // An owned role ends the call here, so a repeated call at the same level does not announce it
    // twice.
    if (Contains(roles, id)) return;
    roles.push_back(id);
    // Written before the signal fires, so listeners find the role in the save as well as in the
    // list; AddOnce inside keeps the entry just pushed from doubling.
    SaveRole(id);
    roleGranted.Fire(id);
}

}  // namespace wm
