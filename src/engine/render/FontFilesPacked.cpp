// FontFiles in the web build: the list of the fonts packed with the game's data.
#include "engine/render/FontFiles.h"

#include <cstdlib>
#include <fstream>

namespace wm {
namespace {
// Looks a family up by reading the list from the top on every call; the first line whose name
// matches, ignoring ASCII case, wins. Lines without a tab are skipped, and a list that cannot be
// opened gives an empty path, like an unknown family.
constexpr const char* kFolder = "/fonts/";

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace

FontFile FontFiles::Find(const std::string& family) {
    std::ifstream list(std::string(kFolder) + "fonts.txt");
    std::string line;
    while (std::getline(list, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos || !SameName(line.substr(0, tab), family)) continue;
        const auto tab2 = line.find('\t', tab + 1);
        FontFile found;
        // For "Noto Sans", tab, "a.ttf", tab, "0" the tabs are at 9 and 15, so 5 characters from
        // 10 are taken.
        found.path = kFolder + line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
        if (tab2 != std::string::npos) found.index = std::atoi(line.c_str() + tab2 + 1);
        return found;
    }
    return {};
}

const char* FontFiles::Source() { return "it is not among the fonts packed with the data"; }

}  // namespace wm
