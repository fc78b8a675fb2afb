// SettingIphoneX: the coloured band behind a screen cut-out (notch) at the top of the canvas, and
// the moves that keep screens clear of it.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace wm {

class Image;
class Node;

class SettingIphoneX {
public:
    // Height of the cut-out allowance, canvas units.
    static inline int cutSize = 50;
    // The band's picture; null until IphoneXInit has made the band.
    static inline Ref<Image> colorIma;

    // Makes the band: "iphonexAnchor", pinned to the top edge as the first child of the root
    // canvas above the screen manager, holding "ColorBg", screen-wide and 2 x cutSize tall
    // (half of it above the top edge). Without a screen manager on a canvas it logs and does nothing.
    static void IphoneXInit();
    // The band's colour (r, g, b, a in 0..1); nothing while there is no band.
    static void SetColor(const glm::vec4& color);
    // Moves `trans` down by cutSize; nothing while there is no band.
    static void SetValueCenter(Node* trans);
    // Shrinks a stretched rect by cutSize at its top; nothing while there is no band.
    static void SetValueStretch(Node* trans);
};

}  // namespace wm
