// TextureCache: GL textures by key, made from the Bitmap resources of that key ("atlas/ui0",
// "Picture/Building/3"), plus a white texture for plain coloured rects. A missing bitmap draws
// white after one logged miss; Invalidate re-reads a key whose picture was re-rendered. A load
// listener hears of every key read from the resources (first use, or first use after Invalidate),
// which is how pictures rendered on demand learn that they are being drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace wm {

class TextureCache {
public:
    TextureCache();
    const Texture& Get(std::string_view key);
    const Texture& white() const { return *white_; }
    void Invalidate(std::string_view key);
    using LoadListener = std::function<void(std::string_view key)>;
    void SetLoadListener(LoadListener listener) { listener_ = std::move(listener); }
    std::size_t size() const { return textures_.size(); }
    // Rises with every texture read from the resources and every Invalidate.
    std::uint64_t generation() const { return generation_; }

private:
    std::unique_ptr<Texture> white_;
    LoadListener listener_;
    std::uint64_t generation_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;  // null: missing
};

}  // namespace wm
