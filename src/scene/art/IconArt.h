// IconArt: every picture the UI names ("UI/Kit/panel", "UI/Icon/gold", "UI/superstar/7", ...),
// painted by our own vector code and packed into a few atlas pages "atlas/icons<n>".
//
// The Sprite of every picture is registered in every run, window or headless, so native sizes and
// misses behave the same; the pages themselves are painted only where something draws them
// (PaintPages, once a renderer exists), because painting costs more than a frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace wm {

class VectorPainter;

struct IconPicture {
    std::string path;
    // Canvas and texture size in pixels.
    glm::ivec2 size{128};
    // Size in canvas units for SetNativeSize; the canvas size when zero.
    glm::vec2 nativeSize{0.0f};
    // Left, bottom, right, top in texture pixels, for Sliced images.
    glm::vec4 border{0.0f};
    // Paints on a canvas of `size` pixels, origin at its top-left.
    std::function<void(VectorPainter&)> paint;
    // Alpha at the top and bottom edges of a white linear fade, drawn without its texture (Sprite).
    std::optional<glm::vec2> alphaRamp{};
};

class IconArt {
public:
    static constexpr int kPageSize = 1024;
    // Free pixels around every picture on a page, filled with its edge colour so filtering stays clean.
    static constexpr int kPadding = 2;
    // City icons "UI/Icon/city<n>" painted, one per NEWCITY row.
    static constexpr int kCities = 4;

    // Every picture, in a fixed order.
    static const std::vector<IconPicture>& Pictures();
    // Registers the Sprite of every picture not registered yet (with its native size).
    static void RegisterSprites();
    // Paints every page and registers it as a Bitmap at PageKey(n), replacing what was there.
    static void PaintPages();
    static std::string PageKey(int page);
    static int pageCount();
    // One page painted on its own, and every page painted by `threads` workers (the pictures
    // are independent). PaintPages registers the latter.
    static Bitmap PaintPage(int page);
    static std::vector<Bitmap> PaintAllPages(int threads);

    // Achievement icon numbers that have a picture "UI/achievement/<n>".
    static constexpr int kAchievementIcons = 9;
    static constexpr int kSuperstarPictures = 21;
};

}  // namespace wm
