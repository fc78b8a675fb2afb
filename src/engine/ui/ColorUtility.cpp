// ColorUtility: hex colour text.
#include "engine/ui/ColorUtility.h"

namespace wm {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, glm::vec4& color) {
    // Length 7 or 9 leaves whole digit pairs after '#', so text[i + 1] below stays in range.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    glm::vec4 out(1.0f);
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        out[int(channel)] = float(hi * 16 + lo) / 255.0f;
    }
    // Assigned only once every pair has parsed, so a bad digit leaves the caller's colour
    // untouched.
    color = out;
    return true;
}

}  // namespace wm
