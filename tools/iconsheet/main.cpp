// iconsheet: paints every UI picture's atlas page and saves it as <dir>/icons<n>.png; with
// --backdrop the pages are laid over mid grey, so the white kit shapes show.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/render/Bitmap.h"
#include "scene/art/IconArt.h"

int main(int argc, char** argv) {
    const bool backdrop = argc == 3 && std::strcmp(argv[2], "--backdrop") == 0;
    if (argc != 2 && !backdrop) {
        std::fprintf(stderr, "usage: iconsheet DIR [--backdrop]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto pages = wm::IconArt::PaintAllPages(4);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        wm::Bitmap out = pages[page];
        if (backdrop) {
            out = wm::Bitmap(out.width(), out.height(), {128, 132, 140, 255});
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    glm::u8vec4 c = pages[page].At(x, y);
                    glm::vec3 mixed = glm::mix(glm::vec3(128, 132, 140), glm::vec3(c), float(c.a) / 255.0f);
                    out.Set(x, y, glm::u8vec4(glm::u8vec3(mixed + 0.5f), 255));
                }
        }
        const std::string file = dir + "/icons" + std::to_string(page) + ".png";
        if (!out.SavePng(file)) return 1;
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
