// GameData: loading the saved state, saved counters and flags, roles, achievements, versions.
#include "player/GameData.h"

#include <algorithm>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "player/TableRow.h"

namespace wm {

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::int32_t>& list, std::int32_t id) {
    if (!Contains(list, id)) list.push_back(id);
}

}  // namespace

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

void GameData::Init() {
    for (int t = 0; t < kMoneyTypeCount; ++t) {
        money[t] = ReadMoneyText(MoneyTypeName(t));
        moneyReally[t] = ReadMoneyText(MoneyReallyName(t));
    }
    level = PlayerPrefs::GetInt(levelKey, 0);
    exp = PlayerPrefs::GetInt(expKey, 0);
    thiefNum = PlayerPrefs::GetInt("thiefNum", 0);
    uuid = PlayerPrefs::GetInt("buildinguuid", 0);
    haveGround = PlayerPrefs::GetInt("haveGround", 0);
    saleDay = PlayerPrefs::GetInt("saleDay", 0);
    openLevel = PlayerPrefs::GetInt("openLevel", 0);
    openHP = PlayerPrefs::GetInt("openHP", 1);
    batterySaver = PlayerPrefs::GetInt("batterySaver", 0);
    buyTimePackage = float(PlayerPrefs::GetInt("BuyTimePackage", 0));
    roleType = PlayerPrefs::GetInt("roleType", 0);
    curScene = PlayerPrefs::GetInt("CurScenes", 0);

    roles.clear();
    SaveRole(0);
    SaveRole(1);
    for (int id = 0; id < kRoleSlots; ++id)
        if (GetRole(id) == 1) AddOnce(roles, id);

    achieveList.clear();
    for (int id = 0; id < kAchieveSlots; ++id) achieveList.push_back(GetAchieve(id));

    buildingsBuild.clear();
    for (int id = 0; id < kBuildingSlots; ++id)
        if (GetBuildingsBuild(id) == 1) AddOnce(buildingsBuild, id);

    logindays = PlayerPrefs::GetInt("LoginDays", 0);
    loginSpace = EasyCode::LoginSpacing();
    if (loginSpace) {
        ++logindays;
        PlayerPrefs::SetInt("LoginDays", logindays);
        watchTimes = 0;
        SaveWatchTimes();
        watchGetCount = 0;
        SaveWatchGetCount();
        // The video ladder starts over, and with it a claim it was waiting for, so the
        // achievements marker does not stay lit for a claim the ladder no longer offers.
        if (!achieveList.empty() && achieveList[0] == 1) SaveAchieve(0, 0);
    } else {
        watchTimes = PlayerPrefs::GetInt("watchVideoTimes", 0);
        watchGetCount = PlayerPrefs::GetInt("watchGetCount", 0);
    }
    buyDouble = PlayerPrefs::GetInt("firstCost", 0) > 0;
}

void GameData::SaveGroundNum() {
    ++haveGround;
    PlayerPrefs::SetInt("haveGround", haveGround);
}

void GameData::Saveuuid() {
    ++uuid;
    PlayerPrefs::SetInt("buildinguuid", uuid);
}

void GameData::SaveSaleDay() {
    ++saleDay;
    PlayerPrefs::SetInt("saleDay", saleDay);
}

void GameData::SaveThiefNum() {
    ++thiefNum;
    PlayerPrefs::SetInt("thiefNum", thiefNum);
}

void GameData::SaveOpenLevel(std::int32_t value) {
    openLevel = value;
    PlayerPrefs::SetInt("openLevel", openLevel);
}

void GameData::SaveOpenHP(std::int32_t value) {
    openHP = value;
    PlayerPrefs::SetInt("openHP", openHP);
}

void GameData::SaveBatterySaver(std::int32_t value) {
    batterySaver = value;
    PlayerPrefs::SetInt("batterySaver", batterySaver);
    Engine::Get().time.targetFrameRate = FrameRate();
}

void GameData::SaveWatchTimes() {
    watchTimesSaved.Fire(watchTimes);
    PlayerPrefs::SetInt("watchVideoTimes", watchTimes);
}

void GameData::SaveWatchGetCount() { PlayerPrefs::SetInt("watchGetCount", watchGetCount); }

void GameData::ChangeScene(std::int32_t scene) {
    curScene = scene;
    PlayerPrefs::SetInt("CurScenes", curScene);
}

void GameData::SaveRole(std::int32_t id) {
    PlayerPrefs::SetInt(NumberedKey("Role", id), 1);
    AddOnce(roles, id);
}

std::int32_t GameData::GetRole(std::int32_t id) const { return PlayerPrefs::GetInt(NumberedKey("Role", id), 0); }

void GameData::SaveAchieve(std::int32_t id, std::int32_t condition) {
    if (id < 0 || id >= std::int32_t(achieveList.size())) {
        Log::Warning("SaveAchieve: no achievement {} (ids 0..{})", id, achieveList.size() - 1);
        return;
    }
    PlayerPrefs::SetInt(NumberedKey("Achieve", id), condition);
    achieveList[id] = condition;
    achievementSaved.Fire(id, condition);
}

std::int32_t GameData::GetAchieve(std::int32_t id) const {
    return PlayerPrefs::GetInt(NumberedKey("Achieve", id), 0);
}

void GameData::SaveBuildingsBuild(std::int32_t id) {
    PlayerPrefs::SetInt(NumberedKey("BuildingsBuild", id), 1);
    AddOnce(buildingsBuild, id);
}

std::int32_t GameData::GetBuildingsBuild(std::int32_t id) const {
    return PlayerPrefs::GetInt(NumberedKey("BuildingsBuild", id), 0);
}

void GameData::UpdateVersion() {
    auto* tables = ProtobufMsg::Instance;
    if (!tables) return;
    int last = tables->guestnum.items_size() - 1;
    if (last >= 0 && roleType > last) {
        roleType = last;
        PlayerPrefs::SetInt("roleType", roleType);
    }
}

void GameData::UpdateGiveRole() {
    if (!ProtobufMsg::Instance) return;
    auto* row = TableRow::Find(ProtobufMsg::Instance->level.items(), level, "LEVEL");
    if (!row) return;
    std::int32_t id = row->openguestproperty();
    if (Contains(roles, id)) return;
    roles.push_back(id);
    SaveRole(id);
    roleGranted.Fire(id);
}

}  // namespace wm
