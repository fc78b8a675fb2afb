// GameData: the customers walking the street, saved at pause and quit and restored at start.
#include <string>
#include <vector>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "player/GameData.h"

namespace wm {

void GameData::SetVector3(std::string_view key, const glm::vec3& v) {
    std::string k(key);
    SaveRecords::SetFloat(k + "_x", v.x);
    SaveRecords::SetFloat(k + "_y", v.y);
    SaveRecords::SetFloat(k + "_z", v.z);
}

glm::vec3 GameData::GetVector3(std::string_view key) const {
    std::string k(key);
    return {SaveRecords::GetFloat(k + "_x"), SaveRecords::GetFloat(k + "_y"),
            SaveRecords::GetFloat(k + "_z")};
}

void GameData::SavePlaying() {
    for (int i = 0; i < kPlayingSlots; ++i) SaveRecords::SetInt(NumberedKey("rolePlaying", i), 0);
    if (!streetWalkers) return;
    const std::vector<PlayingWalker> walkers = streetWalkers();
    for (int i = 0; i < int(walkers.size()) && i < kPlayingSlots; ++i) {
        // Cars keep role 0; they are scenery and are not brought back.
        if (walkers[i].id == 0) continue;
        std::string slot = NumberedKey("rolePlaying", i);
        SaveRecords::SetInt(slot, 1);
        SaveRecords::SetInt(NumberedKey("rolePlayingId", i), walkers[i].id);
        SetVector3(slot, walkers[i].position);
    }
}

void GameData::GetPlaying() {
    int roleRows = ProtobufMsg::Instance ? ProtobufMsg::Instance->person.items_size() : 0;
    for (int i = 0; i < kPlayingSlots; ++i) {
        std::string slot = NumberedKey("rolePlaying", i);
        if (SaveRecords::GetInt(slot) == 0) continue;
        std::int32_t id = SaveRecords::GetInt(NumberedKey("rolePlayingId", i));
        // Only customers are saved; role 0 (the thief) or a role beyond the table means the slot
        // was not written by SavePlaying.
        if (id <= 0 || id >= roleRows) {
            Log::Warning("saved walker {} has role {}, not a customer role (1..{}); it is left out", i, id,
                         roleRows - 1);
            continue;
        }
        walkerRestored.Fire(PlayingWalker{id, GetVector3(slot)});
    }
}

}  // namespace wm
