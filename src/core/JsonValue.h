// JsonValue: one key or value handed to the small JSON writers of EasyCode (text, number or flag).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace wm {

// Texts are written between quotation marks; numbers and flags as their plain form.
class JsonValue {
public:
    using Storage = std::variant<std::string, std::int64_t, std::uint64_t, double, bool>;

    JsonValue() : value_(std::string()) {}
    JsonValue(const char* text) : value_(std::string(text ? text : "")) {}
    JsonValue(std::string text) : value_(std::move(text)) {}
    JsonValue(std::string_view text) : value_(std::string(text)) {}
    JsonValue(bool flag) : value_(flag) {}
    template <std::signed_integral T>
    JsonValue(T number) : value_(std::int64_t(number)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    JsonValue(T number) : value_(std::uint64_t(number)) {}
    JsonValue(double number) : value_(number) {}
    JsonValue(float number) : value_(double(number)), single_(true) {}

    bool isText() const { return std::holds_alternative<std::string>(value_); }
    const Storage& value() const { return value_; }
    // A float keeps its shortest single-precision form (1.1f writes as 1.1, not 1.100000023841858).
    bool isSingle() const { return single_; }

private:
    Storage value_;
    bool single_ = false;
};

}  // namespace wm
