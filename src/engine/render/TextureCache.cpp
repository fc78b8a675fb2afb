// TextureCache: lazy upload of bitmap resources.
#include "engine/render/TextureCache.h"

#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"

namespace wm {

// Uploads pictures on first request and keeps them by key, falling back to one white pixel for an
// empty key or a missing bitmap. Construction already uploads, so a GL context must be current.
// Invalidate destroys the key's texture, and with it references from Get.
TextureCache::TextureCache() : white_(std::make_unique<Texture>()) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    white_->Upload(1, 1, Texture::Format::Rgba8, pixel);
}

const Texture& TextureCache::Get(std::string_view key) {
    if (key.empty()) return *white_;
    auto it = textures_.find(std::string(key));
    if (it == textures_.end()) {
        std::unique_ptr<Texture> texture;
        if (auto bitmap = Resources::Load<Bitmap>(key); bitmap && !bitmap->empty()) {
            texture = std::make_unique<Texture>();
            texture->Upload(*bitmap);
        }
        // A failed load is stored as null, so it is not retried until Invalidate.
        it = textures_.emplace(std::string(key), std::move(texture)).first;
        ++generation_;
        if (listener_) listener_(key);
    }
    return it->second ? *it->second : *white_;
}

void TextureCache::Invalidate(std::string_view key) {
    textures_.erase(std::string(key));
    ++generation_;
}

}  // namespace wm
