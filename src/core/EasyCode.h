// EasyCode: the game's stateless toolbox: short amounts, list texts, clock checks, colours, JSON.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/JsonValue.h"
#include "core/RaycastHit2D.h"
#include "engine/core/Component.h"
#include "engine/core/LocalClock.h"
#include "engine/tween/DelayedCall.h"
#include "engine/world/RaycastHit.h"

namespace wm {

class Node;
class Object;

// A component only so a scene can hold one; every operation is static. Clock operations read
// Engine::Get().clock, saved values go through PlayerPrefs, random picks use Engine::Get().random.
class EasyCode : public Component {
    WM_COMPONENT(EasyCode)
public:
    // --- amounts
    // Short form: plain below 1000 (negatives too), then one decimal with K, M, B or T:
    // 999 -> "999", 1000 -> "1.0K", 123456789 -> "123.5M". K compares the integer; M, B and T
    // compare the amount as the nearest float (999999999 -> "1.0B"); the quotient is a float too
    // and shows its nearest tenth, halves up (1250 -> "1.3K", but 1050 -> "1.0K" as 1.05f is
    // 1.0499999). The decimal separator is always "." (the game ships one separator in every
    // language). Allocates only its result.
    static std::string GetLongString(std::int64_t money);

    // --- list texts from the tables, split at every `c` ("3_5_8" with '_' -> 3, 5, 8).
    // Empty pieces count; a piece that is not a whole number of the type (the empty text, "1__2",
    // "1_", "x", out of range) gives a warning naming the text and an empty list, never a throw.
    static std::vector<std::int32_t> GetInts(std::string_view str, char c);
    static std::vector<std::int64_t> GetLong(std::string_view str, char c);
    static std::vector<float> GetFloat(std::string_view str, char c);
    // The pieces as they are (an empty text gives one empty piece).
    static std::vector<std::string> GetString(std::string_view str, char c);

    // --- delayed call
    // A waiting routine: Start(owner) schedules `action` after `delay` seconds of game time on the
    // engine's delayed calls. It fires once, or never if cancelled or its owner is destroyed first.
    struct DelayRoutine {
        std::function<void()> action;
        float delay = 0.0f;
        DelayedCall Start(Object* owner) const;
    };
    static DelayRoutine DelayInvoke(std::function<void()> action, float delay);

    // --- colours (r, g, b, a in 0..1)
    // "#RRGGBB" to a colour with alpha 1 ("#FF4357"); a bad text warns and gives opaque white.
    static glm::vec4 HtmlStringRGB(std::string_view htmlString);
    // Eight upper-case hex digits RRGGBBAA, each channel x 255 rounded to nearest (clamped to 0..255).
    static std::string ColorToHex(const glm::vec4& color);
    // Reads RRGGBBAA (hex pairs at 0, 2, 4, 6), each / 255. Six digits read with alpha 1; any other
    // text warns and gives opaque white.
    static glm::vec4 HexToColor(std::string_view hex);

    // --- clock and saved date-times ("YYYY-MM-DD HH:MM:SS", local time)
    // Writes the current local date-time under "OfflineTime".
    static void OfflineTime();
    // "" when no leaving time is recorded (missing, empty or unreadable, the last with a warning);
    // otherwise the time since then as "[-][d.]hh:mm:ss", never empty.
    static std::string OnlineTimeString();
    // Seconds until the next local midnight, 1..86400.
    static std::int32_t LocalTimeByTomorrow();
    // LocalTimeByTomorrow as "HH:MM:SS" ("00:00:01" at 23:59:59, "24:00:00" at midnight).
    static std::string LocalTimeByTomorrowData();
    // True on the first start of a calendar day: the first start ever (or an unreadable record),
    // or a local date later than that of "GameLastTimeLogin"; then records now there. A clock
    // set back to an earlier date is no new day and keeps the record.
    static bool LoginSpacing();
    // Milliseconds since 1970-01-01 00:00:00 UTC of a local date-time.
    static std::int64_t GetMilliseconds(const DateTime& time);

    // --- world
    // Nearest physics hit from `start` along `director` within `line` units; empty when none.
    static RaycastHit Ray3D(const glm::vec3& start, const glm::vec3& director, float line);
    // The engine has no 2D physics: always the empty hit.
    static RaycastHit2D Ray2D(const glm::vec2& start, const glm::vec2& director, float line);
    // Turns `target` about z toward `t1` (angle in degrees + `lerp`), slerping by frame time x ladder.
    static void LookAtPos(Node* t1, Node* target, float lerp, float ladder);
    // The world point under the pointer at the screen depth of `targetPos` (main camera), or zero.
    static glm::vec3 GetVector_CameraMain(const glm::vec3& targetPos);
    // `n` distinct values picked at random from `list`; nothing when n >= the list's size or the
    // list has fewer than n distinct values; empty for n <= 0.
    static std::optional<std::vector<int>> RandomCount(const std::vector<int>& list, int n);
    // Vibration is not wired on any host yet.
    static void DeviceShake() {}

    // --- JSON writers: {"key":value,...}; texts are quoted and escaped (quotes, backslashes,
    // control characters), numbers and flags plain, non-finite numbers as null: always valid JSON.
    static std::string StringToJson(const std::map<std::string, JsonValue>& dic);
    // key, value, key, value, ...; a key left without a value is dropped with a warning.
    static std::string StringToJson(const std::vector<JsonValue>& str);
    // The same pairs followed by "user_coin" (gold), "user_level" (shown level) and "user_map":0.
    // Gold and level are read as saved ("Gold", "levelKey"): street income is at most a second behind.
    static std::string StringToJsonWendlemark(const std::vector<JsonValue>& str);
};

}  // namespace wm
