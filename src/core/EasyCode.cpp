// EasyCode: short amounts, list texts, the delayed call and colours.
#include "core/EasyCode.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ColorUtility.h"

namespace wm {
namespace {

// A float quotient as "<whole>.<tenth><suffix>": the nearest tenth of the exact float value,
// halves away from zero (1250 -> 1.3K). A float times 10 is exact in a double.
std::string Tenths(float quotient, char suffix) {
    // Rounding to whole tenths before splitting lets a carry reach the whole part: 9.96 becomes
    // 100 tenths and prints as "10.0". GetLongString passes only positive quotients, so the
    // remainder below is a digit from 0 to 9.
    const auto tenths = static_cast<std::int64_t>(std::round(double(quotient) * 10.0));
    std::array<char, 32> text{};
    // Three characters are held back for the point, the tenth and the suffix.
    char* end = std::to_chars(text.data(), text.data() + text.size() - 3, tenths / 10).ptr;
    *end++ = '.';
    *end++ = char('0' + tenths % 10);
    *end++ = suffix;
    return std::string(text.data(), end);
}

template <class T>
bool ParsePiece(std::string_view piece, T& out) {
    if (piece.empty()) return false;
    const char* end = piece.data() + piece.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars would take "inf" and "nan"; a list holds plain decimals only.
        const char first = piece[0] == '-' && piece.size() > 1 ? piece[1] : piece[0];
        // The first character after an optional minus must be a digit or a point, so a lone "-"
        // and "+5" fail here too.
        if (first != '.' && (first < '0' || first > '9')) return false;
#ifdef __EMSCRIPTEN__
        // The browser build's C++ library has no floating-point from_chars; its C library's
        // strtod reads the same plain decimals (the "C" locale is the only one there).
        const std::string text(piece);
        // strtof and strtod need a terminated text, hence the copy. They set errno on a range
        // error but do not reset it on success, so it is cleared first.
        char* stop = nullptr;
        errno = 0;
        T value;
        if constexpr (std::is_same_v<T, float>)
            value = std::strtof(text.c_str(), &stop);
        else
            value = T(std::strtod(text.c_str(), &stop));
        if (errno == ERANGE || stop != text.c_str() + text.size()) return false;
        out = value;
        return true;
#else
        r = std::from_chars(piece.data(), end, out, std::chars_format::general);
#endif
    } else {
        r = std::from_chars(piece.data(), end, out);
    }
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared as well: "3x" would otherwise read as 3.
    return r.ec == std::errc() && r.ptr == end;
}

template <class Fn>
void Split(std::string_view str, char c, Fn&& piece) {
    // There is one piece more than there are separators: "1_" gives "1" and an empty piece,
    // because start may equal the length, where find reports nothing and substr gives an empty
    // view.
    std::size_t start = 0;
    while (true) {
        const std::size_t at = str.find(c, start);
        piece(str.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

template <class T>
std::vector<T> ParseList(std::string_view str, char c, const char* typeName) {
    std::vector<T> values;
    // Once a piece fails, the remaining ones are walked but ignored, so a bad list warns once,
    // naming its first bad piece.
    bool ok = true;
    Split(str, c, [&](std::string_view piece) {
        T value{};
        if (ok && ParsePiece(piece, value))
            values.push_back(value);
        else if (ok) {
            ok = false;
            Log::Warning("EasyCode: list \"{}\" has \"{}\", not a {}; using an empty list", str, piece, typeName);
        }
    });
    // Drops the values read before the bad piece, so callers get the whole list or nothing.
    if (!ok) values.clear();
    return values;
}

}  // namespace

std::string EasyCode::GetLongString(std::int64_t money) {
    // Negative amounts of any size end here too; the longest 64-bit value takes 20 characters and
    // fits the buffer.
    if (money < 1000) {
        std::array<char, 24> text{};
        return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), money).ptr);
    }
    // The suffix is chosen before rounding, so 999999 becomes 999.999, rounds to 10000 tenths and
    // shows as "1000.0K".
    if (money < 1000000) return Tenths(float(money) / 1000.0f, 'K');
    const float v = float(money);
    if (v < 1e9f) return Tenths(v / 1e6f, 'M');
    if (v < 1e12f) return Tenths(v / 1e9f, 'B');
    return Tenths(v / 1e12f, 'T');
}

std::vector<std::int32_t> EasyCode::GetInts(std::string_view str, char c) {
    return ParseList<std::int32_t>(str, c, "32-bit whole number");
}

std::vector<std::int64_t> EasyCode::GetLong(std::string_view str, char c) {
    return ParseList<std::int64_t>(str, c, "64-bit whole number");
}

std::vector<float> EasyCode::GetFloat(std::string_view str, char c) { return ParseList<float>(str, c, "number"); }

std::vector<std::string> EasyCode::GetString(std::string_view str, char c) {
    std::vector<std::string> pieces;
    // Each piece is copied into its own string, so the result does not depend on the text behind
    // str.
    Split(str, c, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

// The routine keeps its action and delay, so every further Start schedules another call.
DelayedCall EasyCode::DelayRoutine::Start(Object* owner) const {
    return TweenManager::Get().Invoke(owner, delay, action);
}

// Nothing is scheduled yet; the action waits until Start is called on the result.
EasyCode::DelayRoutine EasyCode::DelayInvoke(std::function<void()> action, float delay) {
    return DelayRoutine{std::move(action), delay};
}

glm::vec4 EasyCode::HtmlStringRGB(std::string_view htmlString) {
    glm::vec4 color{1.0f};
    if (!ColorUtility::TryParseHtmlString(htmlString, color))
        Log::Warning("EasyCode: \"{}\" is not an HTML colour \"#RRGGBB\"; using white", htmlString);
    return color;
}

std::string EasyCode::ColorToHex(const glm::vec4& color) {
    auto byte = [](float channel) {
        const float scaled = std::round(channel * 255.0f);
        // The limits are tested on the float, since converting one outside the range of int is
        // undefined. A channel of 0.5 gives 127.5, rounds to 128 and is written as "80".
        return scaled >= 255.0f ? 255 : scaled > 0.0f ? int(scaled) : 0;  // NaN reads as 0
    };
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex(8, '0');
    for (int i = 0; i < 4; ++i) {
        const int b = byte(color[i]);
        hex[std::size_t(2 * i)] = kDigits[b >> 4];
        hex[std::size_t(2 * i + 1)] = kDigits[b & 15];
    }
    return hex;
}

glm::vec4 EasyCode::HexToColor(std::string_view hex) {
    glm::vec4 color{1.0f};
    // A "#" is put in front below, so a text that brings its own is refused, as is any length
    // other than six or eight.
    const bool plain = (hex.size() == 6 || hex.size() == 8) && hex.find('#') == std::string_view::npos;
    std::string html = "#";
    html += hex;
    if (!plain || !ColorUtility::TryParseHtmlString(html, color)) {
        Log::Warning("EasyCode: \"{}\" is not a colour \"RRGGBBAA\"; using white", hex);
        // Sets white again, so the result does not depend on what a failed parse left in color.
        color = glm::vec4(1.0f);
    }
    return color;
}

}  // namespace wm
