// IconArt: the list of pictures, their atlas layout, sprite registration and page painting.
#include "scene/art/IconArt.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/VectorPainter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "scene/art/IconFamilies.h"

namespace wm {

namespace {

// Gathers the pictures into one fixed list, gives each a spot on a few square pages, registers a
// sprite per picture and paints the pages. The list and the layout are each built once, on first
// use, and share one index: picture i sits at placement i. Sprites refer to their page only by
// key, so RegisterSprites can run before PaintPages or without it. Painting reads the same
// placements, which keeps a sprite's rectangle over its own pixels.
struct Placement {
    int page = 0;
    glm::ivec2 at{0};
};

// Shelves filled tallest first, so the layout depends only on the list.
std::vector<Placement> Layout(const std::vector<IconPicture>& pictures, int& pages) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Only indices are sorted, so placed[i] still belongs to pictures[i]. Pictures of equal height
    // stay in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pictures[a].size.y > pictures[b].size.y; });
    std::vector<Placement> placed(pictures.size());
    const int pad = IconArt::kPadding, page = IconArt::kPageSize;
    int current = 0, x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        // Padding goes on both sides, so a 128-pixel picture takes a 132-pixel cell: seven fill
        // 924 of 1024 pixels, and an eighth, ending at 1056, starts a new shelf. A picture fits a
        // page only up to 1020 pixels a side.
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
    // The order of these calls fixes the indices, and with them the layout. A family function must
    // not call Pictures() itself, since re-entering a static's initialiser is undefined.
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
        art::AddWheelPictures(all);
        art::AddRewardCards(all);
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
        // A path registered earlier keeps its resource, though the picture still has its cell on
        // the page.
        if (Resources::Exists(picture.path)) continue;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = picture.path;
        sprite->texture = PageKey(atlas.placements[i].page);
        sprite->rect = {glm::vec2(atlas.placements[i].at), glm::vec2(picture.size)};
        // Only x decides: with x at zero the canvas size in pixels is used, whatever y holds.
        sprite->nativeSize = picture.nativeSize.x > 0.0f ? picture.nativeSize : glm::vec2(picture.size);
        sprite->border = picture.border;
        sprite->alphaRamp = picture.alphaRamp;
        Resources::Register(picture.path, std::shared_ptr<const Sprite>(std::move(sprite)));
    }
}

namespace {

void PaintPicture(std::size_t i, Bitmap& page) {
    const IconPicture& picture = IconArt::Pictures()[i];
    // Calling an empty std::function would throw, so a picture without a painter leaves its cell
    // untouched.
    if (!picture.paint) return;
    const glm::ivec4 area(TheAtlas().placements[i].at, picture.size);
    VectorPainter painter(page, area);
    picture.paint(painter);
    const int pad = IconArt::kPadding;
    VectorPainter::BleedEdges(page, {area.x - pad, area.y - pad, area.z + 2 * pad, area.w + 2 * pad}, pad);
}

}  // namespace

Bitmap IconArt::PaintPage(int page) {
    Bitmap bitmap(kPageSize, kPageSize);
    for (std::size_t i = 0; i < Pictures().size(); ++i)
        if (TheAtlas().placements[i].page == page) PaintPicture(i, bitmap);
    return bitmap;
}

std::vector<Bitmap> IconArt::PaintAllPages(int threads) {
    std::vector<Bitmap> pages;
    // All pages exist before a worker starts, because the workers hold a reference to this vector
    // and growing it would move the bitmaps under them.
    for (int p = 0; p < pageCount(); ++p) pages.emplace_back(kPageSize, kPageSize);
    // Pictures and their padding never overlap, so workers paint one page side by side.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < Pictures().size();)
            PaintPicture(i, pages[std::size_t(TheAtlas().placements[i].page)]);
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too; with `threads` at 1 or less it paints
    // everything alone.
    for (int t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // The workers use `next` and `pages` by reference, so they must finish before this function
    // returns.
    for (std::thread& w : workers) w.join();
    return pages;
}

void IconArt::PaintPages() {
    const auto start = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
    const int threads = 1;  // the browser build has one thread
#else
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 16 becomes 4.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
#endif
    std::vector<Bitmap> pages = PaintAllPages(threads);
    for (int page = 0; page < int(pages.size()); ++page) {
        if (Resources::Exists(PageKey(page))) Resources::Unregister(PageKey(page));
        Resources::Register(PageKey(page), std::shared_ptr<const Bitmap>(std::make_shared<Bitmap>(std::move(pages[std::size_t(page)]))));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("IconArt: painted {} pictures on {} pages in {:.1f} ms ({} threads)", Pictures().size(), pages.size(), ms, threads);
}

}  // namespace wm
