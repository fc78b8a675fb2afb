// GameData: the customers walking the street, saved at pause and quit and restored at start.
#include <string>
#include <vector>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"

namespace wm {

void GameData::SetVector3(std::string_view key, const glm::vec3& v) {
    std::string k(key);
    PlayerPrefs::SetFloat(k + "_x", v.x);
    PlayerPrefs::SetFloat(k + "_y", v.y);
    PlayerPrefs::SetFloat(k + "_z", v.z);
}

glm::vec3 GameData::GetVector3(std::string_view key) const {
    std::string k(key);
    return {PlayerPrefs::GetFloat(k + "_x", 0.0f), PlayerPrefs::GetFloat(k + "_y", 0.0f),
            PlayerPrefs::GetFloat(k + "_z", 0.0f)};
}

void GameData::SavePlaying() {
    for (int i = 0; i < kPlayingSlots; ++i) PlayerPrefs::SetInt(NumberedKey("rolePlaying", i), 0);
    if (!streetWalkers) return;
    const std::vector<PlayingWalker> walkers = streetWalkers();
    for (int i = 0; i < int(walkers.size()) && i < kPlayingSlots; ++i) {
        // Cars keep role 0; they are scenery and are not brought back.
        if (walkers[i].id == 0) continue;
        std::string slot = NumberedKey("rolePlaying", i);
        PlayerPrefs::SetInt(slot, 1);
        PlayerPrefs::SetInt(NumberedKey("rolePlayingId", i), walkers[i].id);
        SetVector3(slot, walkers[i].position);
    }
}

void GameData::GetPlaying() {
    int roleRows = ProtobufMsg::Instance ? ProtobufMsg::Instance->person.items_size() : 0;
    for (int i = 0; i < kPlayingSlots; ++i) {
        std::string slot = NumberedKey("rolePlaying", i);
        if (PlayerPrefs::GetInt(slot, 0) == 0) continue;
        std::int32_t id = PlayerPrefs::GetInt(NumberedKey("rolePlayingId", i), 0);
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
