// PrintableText: outside text made safe to put into a message line on a terminal or in the log.
#pragma once

#include <string>
#include <string_view>

namespace wm {

// `bytes` with every control byte (below 0x20, and 0x7f) and every byte that is not part of a
// well-formed UTF-8 sequence written as "\xNN", and a backslash as "\\"; well-formed UTF-8 text
// (accents, Thai, Chinese) stays as it is. So a bad script line or argument cannot move the
// cursor, clear the screen or split one message into two lines.
std::string PrintableText(std::string_view bytes);

}  // namespace wm
