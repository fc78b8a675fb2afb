// ColorUtility: reads colours written as HTML hex text.
#pragma once

#include <string_view>

#include <glm/vec4.hpp>

namespace wm {

class ColorUtility {
public:
    // "#RRGGBB" (alpha 1) or "#RRGGBBAA", hex digits in either case, to RGBA 0..1.
    // Returns false and leaves `color` alone on anything else.
    static bool TryParseHtmlString(std::string_view text, glm::vec4& color);
};

}  // namespace wm
