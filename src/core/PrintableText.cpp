// PrintableText: escaping control bytes and broken UTF-8 for message lines.
#include "core/PrintableText.h"

#include <cstdint>

namespace wm {
namespace {

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none.
std::size_t Utf8Length(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > s.size()) return 0;
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    // Overlong forms, surrogates, beyond U+10FFFF and the C1 controls are not text to show.
    if (code < lowest || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff || (code >= 0x80 && code < 0xa0))
        return 0;
    return length;
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<std::uint8_t>(bytes[i]);
        if (c >= 0x80) {
            if (const std::size_t n = Utf8Length(bytes, i)) {
                out.append(bytes, i, n);
                i += n;
                continue;
            }
        } else if (c >= 0x20 && c != 0x7f) {
            if (c == '\\') out += '\\';
            out += char(c);
            ++i;
            continue;
        }
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
        ++i;
    }
    return out;
}

}  // namespace wm
