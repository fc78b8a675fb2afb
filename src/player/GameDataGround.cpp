// GameData: saving and loading plots, and putting the next plot on offer.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "street/CameraController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

// Reads a saved level and holds it within 0..max, writing a held value back so the store
// agrees with what the street shows.
std::int32_t ReadLevel(const std::string& key, std::int32_t max) {
    std::int32_t value = PlayerPrefs::GetInt(key, 0);
    std::int32_t held = std::clamp(value, 0, max);
    if (held != value) {
        Log::Warning("saved \"{}\" holds {}, outside 0..{}; it becomes {}", key, value, max, held);
        PlayerPrefs::SetInt(key, held);
    }
    return held;
}

}  // namespace

void GameData::GetGround(GroundItem& item, std::int32_t groundIndex) {
    std::string p = NumberedKey("groundKey", groundIndex);
    item.groundIndex = groundIndex;
    item.groundState = PlayerPrefs::GetInt(p + "groundState", 0);
    item.buildingId = PlayerPrefs::GetInt(p + "buildingId", -1);
    item.uuid = PlayerPrefs::GetInt(p + "uuid", -1);
    item.buildingLevel = ReadLevel(p + "buildingLevel", kMaxBuildingLevel);
    item.pro0 = ReadLevel(p + "pro0", kMaxPro);
    item.pro1 = ReadLevel(p + "pro1", kMaxPro);
    item.pro2 = ReadLevel(p + "pro2", kMaxPro);
    if (item.buildingId > 0 && PlayerPrefs::GetInt("Shop_last", 0) < item.buildingId)
        PlayerPrefs::SetInt("Shop_last", item.buildingId);
}

void GameData::SaveGround(const GroundItem& item) {
    std::string p = NumberedKey("groundKey", item.groundIndex);
    PlayerPrefs::SetInt(p + "groundState", item.groundState);
    PlayerPrefs::SetInt(p + "buildingId", item.buildingId);
    PlayerPrefs::SetInt(p + "uuid", item.uuid);
    PlayerPrefs::SetInt(p + "buildingLevel", item.buildingLevel);
    PlayerPrefs::SetInt(p + "pro0", item.pro0);
    PlayerPrefs::SetInt(p + "pro1", item.pro1);
    PlayerPrefs::SetInt(p + "pro2", item.pro2);
}

void GameData::UpdateGround() {
    auto* plan = PlanMgr::Instance;
    if (!plan) return;
    std::vector<GroundItem*> closed;
    for (auto& ground : plan->grounds)
        if (ground && ground->groundState == 0) closed.push_back(ground.Get());
    if (closed.empty()) return;

    GroundItem& next = *closed.front();
    next.SetState(1);
    SaveGround(next);
    SaveGroundNum();

    plan->GenerateUILock(next);
    if (plan->playerCamera) plan->playerCamera->UpdateLimit();
    plan->UpdateEndPos();
    if (auto* host = HostCall::Instance) {
        host->TrelkSendEvent("asset_unlock", std::to_string(next.groundIndex));
        // The third plot past the first offer is the moment to ask for a rating.
        if (plan->growPos.size() == closed.size() + 3) host->RequestNice();
    }
}

}  // namespace wm
