// Image: fill amount and native size.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace wm {

namespace {

// Keeps an image's fill fraction in range and sizes its rect to the sprite's native size. Both
// size methods go through NativeSizeOf, which asks one lookup shared by every Image when it is set
// and the resource registry otherwise.
Image::SpriteSizeLookup& Lookup() {
    static Image::SpriteSizeLookup lookup;
    return lookup;
}

std::optional<glm::vec2> NativeSizeOf(const std::string& sprite) {
    // An empty answer from the lookup is final; the registry is not tried after it.
    if (Lookup()) return Lookup()(sprite);
    // Asking for a size is not a miss; drawing an unknown sprite is, where it is drawn.
    if (!Resources::Exists(sprite)) return std::nullopt;
    auto registered = Resources::Load<Sprite>(sprite);
    if (!registered || registered->nativeSize.x <= 0.0f || registered->nativeSize.y <= 0.0f) return std::nullopt;
    return registered->nativeSize;
}

}  // namespace

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) { Lookup() = std::move(lookup); }

// NaN is tested first because std::clamp would pass it through.
void Image::SetFillAmount(float value) { fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

bool Image::HasNativeSize() const { return !sprite.empty() && NativeSizeOf(sprite).has_value(); }

void Image::SetNativeSize() {
    std::string where = node() ? node()->Path() : std::string("(no node)");
    if (sprite.empty()) {
        Log::Error("Image '{}': SetNativeSize needs a sprite", where);
        return;
    }
    std::optional<glm::vec2> size = NativeSizeOf(sprite);
    if (!size) {
        Log::Error("Image '{}': no size known for sprite '{}'", where, sprite);
        return;
    }
    RectTransform* rt = rectTransform();
    // Using anchorMin for both anchors leaves them no span, so the size delta is the full size: a
    // 64x32 sprite gives a 64x32 rect.
    rt->SetLayout(rt->anchorMin(), rt->anchorMin(), rt->anchoredPosition(), *size);
}

}  // namespace wm
