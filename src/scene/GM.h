// GM: developer commands a test scene can bind to controls; nothing in the game calls them.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace wm {

class GM : public Component {
    WM_COMPONENT(GM)
public:
    // Adds experience through the level-up rule, then the HUD re-reads its values.
    void EXP(std::int32_t exp);
    // Sets the engine's time scale (1 is normal speed); a negative speed is refused.
    void Speed(std::int32_t speed);
    // Adds gold (negative spends), saved at once.
    void Money(std::int32_t money);
    // Moves the street camera to plot step `index` with its animated move.
    void Move(std::int32_t index);
};

}  // namespace wm
