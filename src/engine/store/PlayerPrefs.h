// PlayerPrefs: static access to the saved state of this run, as game code knows it.
//
//   PlayerPrefs::SetInt("levelKey", level);
//   int hp = PlayerPrefs::GetInt("openHP", 1);
//
// Each call goes to SavedState::Current(). With no store open, reads give the default, writes are
// dropped, and the first such call logs an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wm {

class PlayerPrefs {
public:
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now instead of at the end of the frame; rarely needed.
    static void Save();
};

}  // namespace wm
