// TextAsset: raw bytes registered by path (an XML list, a table, a font); text() reads them as UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

class TextAsset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    TextAsset(std::string name, std::string_view text) : name_(std::move(name)), bytes_(text.begin(), text.end()) {}

    const std::string& name() const { return name_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace wm
