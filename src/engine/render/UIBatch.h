// UIBatch: draws a UIDrawList over the frame: images (simple, filled, aspect-fitted, grey) and
// texts (shaped through the layout cache, glyphs from the atlas), in list order, in as few calls
// as texture changes allow. Clipping (scroll views) cuts the triangles on the CPU, so it never
// splits a batch and costs the pixel shaders nothing.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ImageGeometry.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/UiClip.h"

namespace wm {

class GlyphAtlas;
class Image;
class Text;
class TextLayoutCache;
class TextureCache;
class UIDrawList;
struct Sprite;
struct TextLayoutSettings;
struct UIDrawItem;

class UIBatch {
public:
    UIBatch(TextureCache& textures, GlyphAtlas& atlas, TextLayoutCache& layouts);
    ~UIBatch();
    UIBatch(const UIBatch&) = delete;
    UIBatch& operator=(const UIBatch&) = delete;

    bool Init(std::string& error);
    // Screen size in pixels; the list's corners are in the same pixels. Prepare then Submit.
    void Draw(const UIDrawList& list, glm::ivec2 screen);
    // Builds the frame's triangles on the CPU (shaping texts, adding glyphs to the atlas).
    void Prepare(const UIDrawList& list, glm::ivec2 screen);
    // Draws what Prepare built.
    void Submit(glm::ivec2 screen);
    // Draws a triangle of every kind of run once (each program, blended and not, on the texture
    // format it samples), so a software GL builds those shaders now and not in a later frame.
    void Warm();
    // What Prepare built would draw the same pixels as the last Submit: the same triangles in the
    // same runs, and no texture or glyph page changed since.
    bool MatchesSubmitted() const;

    int drawCalls() const { return int(runs_.size()); }
    int vertices() const { return int(vertices_.size()); }
    // Glyphs of the last frame whose character no font has (drawn as the font's box).
    int missingGlyphs() const { return missing_; }

    // Layout settings a Text asks for when drawn with this quad (screen pixels).
    static TextLayoutSettings SettingsFor(const Text& text, const UIDrawItem& item);

private:
    // How a run's pixels are shaded: its program.
    enum class Shade { Image, ImageGrey, Glyph, Plain, Count };
    struct Run {
        unsigned texture;
        Shade shade;
        bool blend;  // off for opaque plain colour, which then need not read the frame
        int first, count;
        bool operator==(const Run&) const = default;
    };
    struct Program {
        ShaderProgram shader;
        int uScreen = -1, uTexture = -1;
    };
    void AddImage(const UIDrawItem& item, const Image& image);
    static SliceBorder SlicesOf(const Sprite& sprite, const UIDrawItem& item, const Image& image);
    void AddText(const UIDrawItem& item, const Text& text);
    // Appends triangles (three corners each) to the run that draws them, cut to the item's clip
    // rect when it has one; a shape's corners all take `color`.
    void Push(unsigned texture, Shade shade, bool blend, std::span<const UiVertex> shape, const glm::vec4& color);
    void Push(unsigned texture, Shade shade, bool blend, std::span<const UiDrawVertex> triangles);
    const Sprite* SpriteFor(const std::string& path);
    const Texture& Page(int page);
    // Rises whenever a texture is loaded or re-rendered or glyphs are added to a page.
    std::uint64_t ContentVersion() const;

    TextureCache& textures_;
    GlyphAtlas& atlas_;
    TextLayoutCache& layouts_;
    std::array<Program, std::size_t(Shade::Count)> programs_;
    unsigned vao_ = 0, buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<UiDrawVertex> vertices_;
    std::vector<Run> runs_;
    std::vector<UiDrawVertex> submittedVertices_;
    std::vector<Run> submittedRuns_;
    std::uint64_t submittedVersion_ = ~std::uint64_t(0);
    std::vector<UiVertex> shape_;
    std::vector<UiDrawVertex> corners_;
    const Rect* clip_ = nullptr;  // of the item being added; null when it is not clipped
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<std::uint64_t> pageVersions_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;  // null: missing
    int resourceCount_ = -1;
    int missing_ = 0;
};

}  // namespace wm
