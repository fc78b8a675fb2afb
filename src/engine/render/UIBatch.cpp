// UIBatch: image and glyph quads, batched by texture.
#include "engine/render/UIBatch.h"

#include "engine/render/GlApi.h"

#include <cmath>
#include <cstring>

#include "engine/render/FadeGeometry.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace wm {
namespace {
// Glyph runs name their atlas page until drawing, so a page is uploaded once a frame at most.
constexpr unsigned kPageFlag = 0x80000000u;

// Whether an item can put pixels on the screen (or inside its clip): the street's labels and bars
// follow things far off screen. An image stays inside its rect; a text may overflow its rect, so
// it counts as reaching one rect's size beyond it on every side.
bool Reaches(const UIDrawItem& item, glm::vec2 screen, bool overflows) {
    // The box is taken over all four corners, so a rotated or mirrored quad is still bounded
    // correctly.
    glm::vec2 lo = item.corners[0], hi = item.corners[0];
    for (const glm::vec2& c : item.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // A text box spanning x 100 to 200 is tested as 0 to 300.
    if (overflows) {
        glm::vec2 size = hi - lo;
        lo -= size;
        hi += size;
    }
    glm::vec2 viewLo(0.0f), viewHi = screen;
    if (item.clipped) {
        viewLo = glm::max(viewLo, item.clip.min());
        viewHi = glm::min(viewHi, item.clip.max());
    }
    // Touching an edge counts as reaching, so the test errs towards drawing.
    return hi.x >= viewLo.x && hi.y >= viewLo.y && lo.x <= viewHi.x && lo.y <= viewHi.y;
}

// The grey material's weights, as the eye sees brightness.
constexpr glm::vec3 kLuma(0.299f, 0.587f, 0.114f);

// UI_SHADE and UI_GREY of each Shade, in its order.
constexpr int kShadeDefines[][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
}  // namespace

// Only references are kept, so the caches and the atlas must outlive the batch. No GL call happens
// until Init.
UIBatch::UIBatch(TextureCache& textures, GlyphAtlas& atlas, TextLayoutCache& layouts)
    : textures_(textures), atlas_(atlas), layouts_(layouts) {}

UIBatch::~UIBatch() {
    // vao_ stays 0 until Init has built all the programs, so a batch that was never initialised,
    // or whose shaders failed, makes no GL call here.
    if (!vao_) return;
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// Builds one program per Shade from the same source, told apart by the defines put in front of it.
// programs_, kShadeDefines and Shade share one index, so a new Shade needs a row at the same
// place. On a failed build it returns before creating any buffer.
bool UIBatch::Init(std::string& error) {
    for (std::size_t shade = 0; shade < programs_.size(); ++shade) {
        Program& p = programs_[shade];
        std::string fragment = "#define UI_SHADE " + std::to_string(kShadeDefines[shade][0]) + "\n#define UI_GREY " +
                               std::to_string(kShadeDefines[shade][1]) + "\n";
        fragment += shaders::kUiFragment;
        if (!p.shader.Build("ui", shaders::kUiVertex, fragment, error)) return false;
        p.uScreen = p.shader.Uniform("uScreen");
        p.uTexture = p.shader.Uniform("uTexture");
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    auto stride = GLsizei(sizeof(UiDrawVertex));
    // glVertexAttribPointer records the buffer bound at that moment, so buffer_ has to be bound
    // first. Submit later resizes the storage under the same buffer name, which keeps these
    // attributes valid.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiDrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiDrawVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiDrawVertex, color)));
    glBindVertexArray(0);
    return true;
}

void UIBatch::Push(unsigned texture, Shade shade, bool blend, std::span<const UiVertex> shape, const glm::vec4& color) {
    corners_.clear();
    for (const UiVertex& v : shape) corners_.push_back({v.position, v.uv, color});
    Push(texture, shade, blend, corners_);
}

void UIBatch::Push(unsigned texture, Shade shade, bool blend, std::span<const UiDrawVertex> triangles) {
    // Only the last run can grow, because joining an earlier one would break the list's drawing
    // order: textures A, B, A make three runs.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().shade != shade || runs_.back().blend != blend) {
        // A run that clipping left empty takes the new one's place rather than costing a call.
        if (runs_.empty() || runs_.back().count > 0) runs_.push_back({});
        runs_.back() = {texture, shade, blend, int(vertices_.size()), 0};
    }
    // Clipping works on whole triangles, each giving from none to five, so the number of corners
    // appended is not known beforehand.
    if (!clip_)
        vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    else
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
            UiClip::Triangle({triangles[i], triangles[i + 1], triangles[i + 2]}, *clip_, vertices_);
    // Counted from what really arrived: a run starting at 12 with 21 vertices now stored holds 9.
    // This relies on a run's vertices being contiguous at the end of vertices_.
    runs_.back().count = int(vertices_.size()) - runs_.back().first;
}

// Caches lookups by path, misses included as null, so a missing sprite is not looked up and
// reported again for each item and frame. The returned pointer is owned by sprites_.
const Sprite* UIBatch::SpriteFor(const std::string& path) {
    // Registering assets may fill earlier misses: forget them when the registry changes.
    if (Resources::count() != resourceCount_) {
        std::erase_if(sprites_, [](const auto& e) { return e.second == nullptr; });
        resourceCount_ = Resources::count();
    }
    auto it = sprites_.find(path);
    if (it == sprites_.end()) it = sprites_.emplace(path, Resources::Load<Sprite>(path)).first;
    return it->second.get();
}

SliceBorder UIBatch::SlicesOf(const Sprite& sprite, const UIDrawItem& item, const Image& image) {
    if (image.type != Image::Type::Sliced) return {};
    float rectWidth = image.rectTransform()->rect().width;
    // Screen pixels per canvas unit, measured along the bottom edge: a rect 200 wide drawn 300
    // pixels long gives 1.5. A rect without width falls back to 1 to avoid dividing by zero.
    float scale = rectWidth > 0.0f ? glm::length(item.corners[3] - item.corners[0]) / rectWidth : 1.0f;
    return SliceBorder::Of(sprite.border, {sprite.rect.z, sprite.rect.w}, sprite.nativeSize, scale);
}

// Picks one of three routes: an alpha ramp becomes coloured vertices, an image without a sprite
// becomes plain colour on the white texture, and the rest samples the sprite's texture. A path
// that fails to load also ends up as plain colour.
void UIBatch::AddImage(const UIDrawItem& item, const Image& image) {
    const Sprite* sprite = image.sprite.empty() ? nullptr : SpriteFor(image.sprite);
    const Texture& texture = sprite ? textures_.Get(sprite->texture) : textures_.white();
    glm::vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
    float aspect = 0.0f;
    if (sprite && texture.width() > 0 && texture.height() > 0) {
        // Texture pixels become 0..1 coordinates: rect (64, 0, 32, 16) in a 256 x 128 texture
        // gives (0.25, 0, 0.375, 0.125). A sprite rect without area stands for the whole texture.
        float w = float(texture.width()), h = float(texture.height());
        uv = {sprite->rect.x / w, sprite->rect.y / h, (sprite->rect.x + sprite->rect.z) / w,
              (sprite->rect.y + sprite->rect.w) / h};
        if (sprite->rect.z <= 0.0f || sprite->rect.w <= 0.0f) uv = {0.0f, 0.0f, 1.0f, 1.0f};
        aspect = sprite->rect.w > 0.0f ? sprite->rect.z / sprite->rect.w : 0.0f;
    }
    // Plain colour is the same in every pixel, so its grey is worked out once, here.
    glm::vec4 plain = item.color;
    // Pure red at alpha 0.5 becomes 0.299 in each channel, still at alpha 0.5.
    if (image.grey) plain = glm::vec4(glm::vec3(glm::dot(glm::vec3(plain), kLuma)), plain.a);
    // A whole shade is its alpha ramp alone: vertex colours draw it as plain colour, unsampled.
    if (sprite && sprite->alphaRamp && image.type == Image::Type::Simple && !image.preserveAspect) {
        corners_.clear();
        // Sharing the white texture and the Plain shade lets a ramp join neighbouring translucent
        // plain images in one run. Blending is on because the alpha varies across the shape.
        FadeGeometry::Build(item.corners, {sprite->rect.z, sprite->rect.w}, *sprite->alphaRamp, plain, corners_);
        Push(textures_.white().id(), Shade::Plain, true, corners_);
        return;
    }
    shape_.clear();
    ImageGeometry::Build(image, item.corners, uv, aspect, shape_, sprite ? SlicesOf(*sprite, item, image) : SliceBorder{});
    // Plain colour blends only when translucent. A sprite passes item.color rather than the grey
    // `plain`, since its grey depends on each texel and is left to the ImageGrey program.
    if (!sprite)
        Push(texture.id(), Shade::Plain, item.color.a < 1.0f, shape_, plain);
    else
        Push(texture.id(), image.grey ? Shade::ImageGrey : Shade::Image, true, shape_, item.color);
}

// Converts the text's canvas sizes to screen pixels so that glyphs are laid out at the size they
// are drawn. Font size 24 in a rect 200 wide drawn 300 pixels long becomes 36; sizes never fall
// below 1.
TextLayoutSettings UIBatch::SettingsFor(const Text& text, const UIDrawItem& item) {
    float rectWidth = text.rectTransform()->rect().width;
    glm::vec2 right = item.corners[3] - item.corners[0], up = item.corners[1] - item.corners[0];
    float scale = rectWidth > 0.0f ? glm::length(right) / rectWidth : 1.0f;
    TextLayoutSettings s;
    s.pixelSize = std::max(1, int(std::lround(float(text.fontSize) * scale)));
    s.box = {glm::length(right), glm::length(up)};
    s.alignment = text.alignment;
    s.wrap = text.horizontalOverflow == Text::HorizontalWrapMode::Wrap;
    s.truncate = text.verticalOverflow == Text::VerticalWrapMode::Truncate;
    s.richText = text.supportRichText();
    s.lineSpacing = text.lineSpacing;
    s.bestFit = text.resizeTextForBestFit;
    s.minPixelSize = std::max(1, int(std::lround(float(text.MinSize()) * scale)));
    return s;
}

// Keeps one texture per atlas page and uploads it again only when the page's version has moved.
// The starting version of all ones forces the first upload, and holding textures by pointer keeps
// returned references valid while pages_ grows.
const Texture& UIBatch::Page(int page) {
    while (int(pages_.size()) <= page) {
        pages_.push_back(std::make_unique<Texture>());
        pageVersions_.push_back(~std::uint64_t(0));
    }
    auto i = std::size_t(page);
    if (pageVersions_[i] != atlas_.version(page)) {
        pages_[i]->Upload(atlas_.pageSize(), atlas_.pageSize(), Texture::Format::R8, atlas_.pixels(page).data());
        pageVersions_[i] = atlas_.version(page);
    }
    return *pages_[i];
}

// Turns laid out glyphs into quads. Layout coordinates start at the box's top left corner with y
// down, while the screen has y up, so `at` subtracts along the up axis; using the quad's own axes
// lets text follow its rotation.
void UIBatch::AddText(const UIDrawItem& item, const Text& text) {
    if (text.text().empty() || text.rectTransform()->rect().width <= 0.0f) return;
    const TextLayout& layout = layouts_.Get(text.text(), SettingsFor(text, item));
    missing_ += layout.missingGlyphs;
    glm::vec2 right = item.corners[3] - item.corners[0], up = item.corners[1] - item.corners[0];
    // Normalising a zero vector would give NaN positions, so a collapsed edge takes the screen
    // axis instead.
    glm::vec2 ax = glm::length(right) > 0.0f ? glm::normalize(right) : glm::vec2(1, 0);
    glm::vec2 ay = glm::length(up) > 0.0f ? glm::normalize(up) : glm::vec2(0, 1);
    glm::vec2 topLeft = item.corners[1];
    auto at = [&](float x, float y) { return topLeft + ax * x - ay * y; };
    float inv = 1.0f / float(atlas_.pageSize());
    for (const LaidGlyph& g : layout.glyphs) {
        const AtlasGlyph& a = atlas_.Get(g.face, g.glyph, layout.pixelSize);
        // A glyph without pixels needs no quad, and skipping it shifts nothing because each glyph
        // carries its own pen position.
        if (a.rect.z == 0) continue;
        unsigned texture = kPageFlag | unsigned(a.page);
        // Pen (10.4, 20.6) with bearing (1, 12) and an 8 x 14 rect gives x 11 to 19 and y 9 to 23.
        // Rounding the pen keeps glyphs at whole pixel steps from the box's corner.
        float x0 = std::round(g.pen.x) + float(a.bearing.x), y0 = std::round(g.pen.y) - float(a.bearing.y);
        float x1 = x0 + float(a.rect.z), y1 = y0 + float(a.rect.w);
        float u0 = float(a.rect.x) * inv, v0 = float(a.rect.y) * inv;
        float u1 = float(a.rect.x + a.rect.z) * inv, v1 = float(a.rect.y + a.rect.w) * inv;
        // A tagged glyph keeps its own colour but still fades with the item: 0.8 under an item
        // alpha of 0.5 gives 0.4.
        glm::vec4 color = g.tagged ? glm::vec4(glm::vec3(g.color), g.color.a * item.color.a) : item.color;
        const UiVertex quad[6] = {{at(x0, y1), {u0, v1}}, {at(x0, y0), {u0, v0}}, {at(x1, y0), {u1, v0}},
                                  {at(x0, y1), {u0, v1}}, {at(x1, y0), {u1, v0}}, {at(x1, y1), {u1, v1}}};
        Push(texture, Shade::Glyph, true, quad, color);
    }
}

void UIBatch::Draw(const UIDrawList& list, glm::ivec2 screen) {
    Prepare(list, screen);
    Submit(screen);
}

void UIBatch::Prepare(const UIDrawList& list, glm::ivec2 screen) {
    vertices_.clear();
    runs_.clear();
    missing_ = 0;
    for (const UIDrawItem& item : list.items()) {
        if (item.color.a <= 0.0f) continue;
        // Borrowed from the list for this item only; Push reads it, so it must be set before the
        // item is added.
        clip_ = item.clipped ? &item.clip : nullptr;
        auto* image = dynamic_cast<const Image*>(item.graphic);
        if (!Reaches(item, glm::vec2(screen), !image)) continue;
        if (image)
            AddImage(item, *image);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic))
            AddText(item, *text);
    }
    // Trimmed after the loop, when no layout reference taken by AddText is still in use.
    layouts_.Trim();
}

// Goes through the normal Push and Submit path, so it discards whatever Prepare had built. The two
// small textures must live until Submit returns.
void UIBatch::Warm() {
    Texture rgba, grey;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    rgba.Upload(1, 1, Texture::Format::Rgba8, white);
    grey.Upload(1, 1, Texture::Format::R8, white);
    vertices_.clear();
    runs_.clear();
    clip_ = nullptr;
    const UiDrawVertex corner{{0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec4(1.0f)};
    const UiDrawVertex triangle[3] = {corner, {{1.0f, 0.0f}, {1.0f, 0.0f}, glm::vec4(1.0f)},
                                      {{0.0f, 1.0f}, {0.0f, 1.0f}, glm::vec4(1.0f)}};
    // Each push differs from the one before in shade or blending, so none merge: four shades twice
    // make eight draw calls.
    for (int shade = 0; shade < int(Shade::Count); ++shade)
        for (bool blend : {false, true})
            Push(Shade(shade) == Shade::Glyph ? grey.id() : rgba.id(), Shade(shade), blend, triangle);
    Submit({1, 1});
    // Nothing of this is on screen: the next frame compares with nothing.
    vertices_.clear();
    runs_.clear();
    submittedVertices_.clear();
    submittedRuns_.clear();
    submittedVersion_ = ~std::uint64_t(0);
}

std::uint64_t UIBatch::ContentVersion() const {
    std::uint64_t version = textures_.generation();
    // The shift keeps page changes apart from the texture count: generation 5 and one page at
    // version 3 give 3 * 1048576 + 5 = 3145733.
    for (int page = 0; page < atlas_.pageCount(); ++page) version += atlas_.version(page) << 20;
    return version;
}

bool UIBatch::MatchesSubmitted() const {
    // Cheap checks come first, and the equal sizes bound the memcmp. Glyph runs hold only a page
    // number, so a page's changed pixels show up through the version alone.
    return submittedVersion_ == ContentVersion() && runs_ == submittedRuns_ &&
           vertices_.size() == submittedVertices_.size() &&
           std::memcmp(vertices_.data(), submittedVertices_.data(), vertices_.size() * sizeof(UiDrawVertex)) == 0;
}

void UIBatch::Submit(glm::ivec2 screen) {
    // Recorded before the early return, so an empty frame also counts as submitted and the next
    // empty one matches it.
    submittedVertices_.assign(vertices_.begin(), vertices_.end());
    submittedRuns_.assign(runs_.begin(), runs_.end());
    submittedVersion_ = ContentVersion();
    if (vertices_.empty()) return;
    // Uniforms belong to each program, so all of them are set up before the runs switch between
    // them.
    for (Program& p : programs_) {
        p.shader.Use();
        p.shader.Set(p.uScreen, glm::vec2(screen));
        p.shader.Set(p.uTexture, 0);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // capacity_ counts vertices, not bytes. Doubling spares later frames: 100 vertices reserve
    // 200, and storage is replaced again only from 201.
    if (vertices_.size() > capacity_) {
        capacity_ = vertices_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(UiDrawVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(UiDrawVertex)), vertices_.data());
    glDisable(GL_DEPTH_TEST);
    // Alpha has its own factors so that the target's coverage stays right: 0.5 over an opaque
    // pixel gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    const Run* last = nullptr;
    for (const Run& run : runs_) {
        // The last run may still be empty when its triangles were all clipped away.
        if (run.count == 0) continue;
        if (!last || last->shade != run.shade) programs_[std::size_t(run.shade)].shader.Use();
        if (!last || last->blend != run.blend) (run.blend ? glEnable : glDisable)(GL_BLEND);
        // Clearing the flag leaves the page index: 0x80000002 is page 2. Pages upload here, after
        // Prepare has added the frame's glyphs, and before the bind so that an upload cannot
        // change what is bound for the draw.
        unsigned texture = run.texture & kPageFlag ? Page(int(run.texture & ~kPageFlag)).id() : run.texture;
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        last = &run;
    }
    // Depth testing is left off, so later drawing that needs it must enable it again.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace wm
