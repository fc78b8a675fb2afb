// StreamingAssets: the folder of files the game reads as they are (the compiled tables under
// "bin/"), set from --assets, and whole-file reads from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

class StreamingAssets {
public:
    // The folder given with --assets; "assets" (under the working folder) until set.
    static void SetFolder(std::string folder);
    static const std::string& folder();
    // `relative` under the folder ("bin/house.bin" -> "<folder>/bin/house.bin"); an absolute path
    // is returned as it is.
    static std::string PathOf(std::string_view relative);
    // The whole file, read at once (start-up and loading screens: it blocks). A missing or
    // unreadable file is logged with the path and the reason, and gives nothing.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relativeOrAbsolute);
};

}  // namespace wm
