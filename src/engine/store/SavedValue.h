// A saved-state value as kept in memory and in the save file: an int, a float, a text, or unreadable.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace wm {

// Numbers of the type column in the save file. Shipped files hold them: never renumber.
enum class SavedType : int { Int = 0, Float = 1, Text = 2 };

// std::monostate marks a value the file holds but this build cannot read (unknown type number,
// an integer out of 32-bit range, a text stored as a number...): it reads as the caller's default.
using SavedValue = std::variant<std::monostate, std::int32_t, float, std::string>;

// Human name of what a value holds, for log lines.
const char* SavedValueKind(const SavedValue& value);

}  // namespace wm
