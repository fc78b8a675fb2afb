// Direction: the scrolling axis of the scroll grids (EasyAutoGrid and the two Normal grids).
#pragma once

namespace wm {

enum class Direction { Horizontal = 0, Vertical = 1 };

}  // namespace wm
