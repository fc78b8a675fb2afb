// UIBatch: draws a UIDrawList over the frame: images (simple, filled, aspect-fitted, grey) and
// texts (shaped through the layout cache, glyphs from the atlas), in list order, in as few calls
// as texture changes allow. Clipping (scroll views) is per vertex, so it never splits a batch.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ImageGeometry.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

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
    // Screen size in pixels; the list's corners are in the same pixels.
    void Draw(const UIDrawList& list, glm::ivec2 screen);

    int drawCalls() const { return int(runs_.size()); }
    // Glyphs of the last frame whose character no font has (drawn as the font's box).
    int missingGlyphs() const { return missing_; }

    // Layout settings a Text asks for when drawn with this quad (screen pixels).
    static TextLayoutSettings SettingsFor(const Text& text, const UIDrawItem& item);

private:
    struct Vertex {
        glm::vec2 position, uv;
        glm::vec4 color, clip;
    };
    // How a run's pixels are shaded: its program.
    enum class Shade { Image, ImageGrey, Glyph, Plain, Count };
    struct Run {
        unsigned texture;
        Shade shade;
        bool blend;  // off for opaque plain colour, which then need not read the frame
        int first, count;
    };
    struct Program {
        ShaderProgram shader;
        int uScreen = -1, uTexture = -1;
    };
    void AddImage(const UIDrawItem& item, const Image& image);
    static SliceBorder SlicesOf(const Sprite& sprite, const UIDrawItem& item, const Image& image);
    void AddText(const UIDrawItem& item, const Text& text);
    void Push(unsigned texture, Shade shade, bool blend, const UiVertex& v, const glm::vec4& color);
    const Sprite* SpriteFor(const std::string& path);
    const Texture& Page(int page);
    glm::vec4 ClipOf(const UIDrawItem& item) const;

    TextureCache& textures_;
    GlyphAtlas& atlas_;
    TextLayoutCache& layouts_;
    std::array<Program, std::size_t(Shade::Count)> programs_;
    unsigned vao_ = 0, buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<UiVertex> shape_;
    glm::vec4 clip_{0.0f};
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<std::uint64_t> pageVersions_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;  // null: missing
    int resourceCount_ = -1;
    int missing_ = 0;
};

}  // namespace wm
