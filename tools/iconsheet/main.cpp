// iconsheet: paints every UI picture's atlas page and saves it as <dir>/icons<n>.png.
#include <cstdio>
#include <string>

#include "engine/render/Bitmap.h"
#include "scene/art/IconArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconsheet DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int page = 0; page < wm::IconArt::pageCount(); ++page) {
        const std::string file = dir + "/icons" + std::to_string(page) + ".png";
        if (!wm::IconArt::PaintPage(page).SavePng(file)) return 1;
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
