// EasyCode: the small JSON writers behind analytics labels.
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace wm {
namespace {

// Quotes, backslashes and control characters are escaped, so any text gives valid JSON; other
// bytes (UTF-8 included) pass as they are.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(ch));
                else
                    out += ch;
        }
    }
    out += '"';
}

void AppendPlain(std::string& out, const JsonValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                AppendQuoted(out, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(v))
                    out += "null";  // JSON has no infinity or NaN
                else if (value.isSingle())
                    out += fmt::format("{}", float(v));
                else
                    out += fmt::format("{}", v);
            } else {
                out += fmt::format("{}", v);
            }
        },
        value.value());
}

// A key is always written as a text, whatever it holds.
void AppendKey(std::string& out, const JsonValue& key) {
    if (key.isText()) {
        AppendQuoted(out, std::get<std::string>(key.value()));
    } else {
        std::string plain;
        AppendPlain(plain, key);
        AppendQuoted(out, plain);
    }
}

void AppendPair(std::string& out, const JsonValue& key, const JsonValue& value) {
    AppendKey(out, key);
    out += ':';
    AppendPlain(out, value);
    out += ',';
}

// Key, value, key, value, ... each followed by a comma.
std::string PairsOf(const std::vector<JsonValue>& str) {
    std::string out = "{";
    if (str.size() % 2 != 0) {
        std::string key;
        AppendKey(key, str.back());
        Log::Warning("EasyCode: JSON pairs end with the key {} and no value; leaving it out", key);
    }
    for (std::size_t i = 0; i + 1 < str.size(); i += 2) AppendPair(out, str[i], str[i + 1]);
    return out;
}

std::string Closed(std::string out) {
    if (out.back() == ',') out.pop_back();
    out += '}';
    return out;
}

}  // namespace

std::string EasyCode::StringToJson(const std::map<std::string, JsonValue>& dic) {
    std::string out = "{";
    for (const auto& [key, value] : dic) AppendPair(out, key, value);
    return Closed(std::move(out));
}

std::string EasyCode::StringToJson(const std::vector<JsonValue>& str) { return Closed(PairsOf(str)); }

std::string EasyCode::StringToJsonWendlemark(const std::vector<JsonValue>& str) {
    // Gold and level as last saved: street income reaches the store within a second.
    const long long gold = std::strtoll(PlayerPrefs::GetString("Gold", "0").c_str(), nullptr, 10);
    const long long shownLevel = static_cast<long long>(PlayerPrefs::GetInt("levelKey", 0)) + 1;
    return PairsOf(str) + fmt::format("\"user_coin\":{},\"user_level\":{},\"user_map\":0}}", gold, shownLevel);
}

}  // namespace wm
