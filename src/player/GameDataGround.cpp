// GameData: saving and loading plots, and putting the next plot on offer.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"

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

void GameData::GetGround(GroundRecord& item, std::int32_t groundIndex) {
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

void GameData::SaveGround(const GroundRecord& item) {
    std::string p = NumberedKey("groundKey", item.groundIndex);
    PlayerPrefs::SetInt(p + "groundState", item.groundState);
    PlayerPrefs::SetInt(p + "buildingId", item.buildingId);
    PlayerPrefs::SetInt(p + "uuid", item.uuid);
    PlayerPrefs::SetInt(p + "buildingLevel", item.buildingLevel);
    PlayerPrefs::SetInt(p + "pro0", item.pro0);
    PlayerPrefs::SetInt(p + "pro1", item.pro1);
    PlayerPrefs::SetInt(p + "pro2", item.pro2);
    groundSaved.Fire(item);
}

void GameData::UpdateGround() {
    if (!streetGrounds) return;
    std::vector<GroundRecord*> closed;
    for (GroundRecord* ground : streetGrounds())
        if (ground && ground->groundState == 0) closed.push_back(ground);
    if (closed.empty()) return;

    GroundRecord& next = *closed.front();
    next.groundState = 1;
    SaveGround(next);
    SaveGroundNum();
    groundOffered.Fire(next, int(closed.size()));
}

}  // namespace wm
