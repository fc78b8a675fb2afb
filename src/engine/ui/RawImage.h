// RawImage: a texture drawn in its rect through a chosen part of it (uvRect), for pictures that
// are cropped rather than stretched, such as health bars.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace wm {

class RawImage : public Graphic {
    WM_COMPONENT(RawImage)
public:
    RawImage() = default;
    explicit RawImage(std::string texturePath) : texture(std::move(texturePath)) {}

    // Resource path of the texture; empty draws a plain coloured rect.
    std::string texture;

    // The part of the texture shown, in 0..1 texture coordinates from its bottom-left; the whole
    // texture by default.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& value) { uvRect_ = value; }

private:
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace wm
