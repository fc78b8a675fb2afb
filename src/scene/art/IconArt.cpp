// IconArt: the list of pictures, their atlas layout, sprite registration and page painting.
#include "scene/art/IconArt.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/render/Bitmap.h"
#include "engine/render/VectorPainter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "scene/art/IconFamilies.h"

namespace wm {

namespace {

struct Placement {
    int page = 0;
    glm::ivec2 at{0};
};

// Shelves filled tallest first, so the layout depends only on the list.
std::vector<Placement> Layout(const std::vector<IconPicture>& pictures, int& pages) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pictures[a].size.y > pictures[b].size.y; });
    std::vector<Placement> placed(pictures.size());
    const int pad = IconArt::kPadding, page = IconArt::kPageSize;
    int current = 0, x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        glm::ivec2 cell = pictures[i].size + 2 * pad;
        if (x + cell.x > page) x = 0, y += shelf, shelf = 0;
        if (y + cell.y > page) ++current, x = 0, y = 0, shelf = 0;
        placed[i] = {current, {x + pad, y + pad}};
        x += cell.x;
        shelf = std::max(shelf, cell.y);
    }
    pages = pictures.empty() ? 0 : current + 1;
    return placed;
}

struct Atlas {
    std::vector<Placement> placements;
    int pages = 0;
};

const Atlas& TheAtlas() {
    static const Atlas atlas = [] {
        Atlas a;
        a.placements = Layout(IconArt::Pictures(), a.pages);
        return a;
    }();
    return atlas;
}

}  // namespace

const std::vector<IconPicture>& IconArt::Pictures() {
    static const std::vector<IconPicture> pictures = [] {
        std::vector<IconPicture> all;
        art::AddKitSprites(all);
        art::AddCurrencyIcons(all);
        art::AddHudIcons(all);
        art::AddScreenPictures(all);
        art::AddAchievementIcons(all);
        art::AddSuperstarPictures(all);
        art::AddGuideFaces(all);
        art::AddStreetOverlayIcons(all);
        return all;
    }();
    return pictures;
}

std::string IconArt::PageKey(int page) { return "atlas/icons" + std::to_string(page); }

int IconArt::pageCount() { return TheAtlas().pages; }

void IconArt::RegisterSprites() {
    const auto& pictures = Pictures();
    const Atlas& atlas = TheAtlas();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const IconPicture& picture = pictures[i];
        if (Resources::Exists(picture.path)) continue;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = picture.path;
        sprite->texture = PageKey(atlas.placements[i].page);
        sprite->rect = {glm::vec2(atlas.placements[i].at), glm::vec2(picture.size)};
        sprite->nativeSize = picture.nativeSize.x > 0.0f ? picture.nativeSize : glm::vec2(picture.size);
        sprite->border = picture.border;
        Resources::Register(picture.path, std::shared_ptr<const Sprite>(std::move(sprite)));
    }
    Image::SetSpriteSizeLookup([](const std::string& path) -> std::optional<glm::vec2> {
        auto sprite = Resources::Load<Sprite>(path);
        if (!sprite || sprite->nativeSize.x <= 0.0f || sprite->nativeSize.y <= 0.0f) return std::nullopt;
        return sprite->nativeSize;
    });
}

Bitmap IconArt::PaintPage(int page) {
    Bitmap bitmap(kPageSize, kPageSize);
    const auto& pictures = Pictures();
    const Atlas& atlas = TheAtlas();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (atlas.placements[i].page != page || !pictures[i].paint) continue;
        glm::ivec4 area(atlas.placements[i].at, pictures[i].size);
        VectorPainter painter(bitmap, area);
        pictures[i].paint(painter);
        VectorPainter::BleedEdges(bitmap, {area.x - kPadding, area.y - kPadding, area.z + 2 * kPadding, area.w + 2 * kPadding},
                                  kPadding + 1);
    }
    return bitmap;
}

void IconArt::PaintPages() {
    for (int page = 0; page < pageCount(); ++page) {
        auto bitmap = std::make_shared<Bitmap>(PaintPage(page));
        if (Resources::Exists(PageKey(page))) Resources::Unregister(PageKey(page));
        Resources::Register(PageKey(page), std::shared_ptr<const Bitmap>(std::move(bitmap)));
    }
}

}  // namespace wm
