// Image: a sprite drawn in its rect, whole or filled to a fraction (bars, radial timers), with an
// optional grey material for things the player cannot use yet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace wm {

class Image : public Graphic {
    WM_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };

    // Resource path of the sprite, "UI/Icon/question"; empty draws a plain coloured rect.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where filling starts; see the origin enums above for each method.
    int fillOrigin = 0;
    // Radial fills: true runs clockwise from the origin.
    bool fillClockwise = true;
    // Draw with the grey material (desaturated), for locked or unaffordable items.
    bool grey = false;
    bool preserveAspect = false;

    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    // Fraction drawn when Filled, 0..1 (clamped); 1 by default.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

    // Sets the rect to the sprite's size in pixels (anchors collapse to anchorMin first).
    // Logs and keeps the size when there is no sprite or the lookup does not know it.
    void SetNativeSize();
    // True when the sprite's native size is known, so SetNativeSize can apply it.
    bool HasNativeSize() const;

    // Sprite sizes are the native sizes of the Sprites registered with Resources at those paths;
    // a lookup set here (tests) answers instead, and null goes back to the registry.
    using SpriteSizeLookup = std::function<std::optional<glm::vec2>(const std::string& sprite)>;
    static void SetSpriteSizeLookup(SpriteSizeLookup lookup);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace wm
