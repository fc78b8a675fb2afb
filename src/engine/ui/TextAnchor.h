// Where text or grid cells sit inside their box; value % 3 is the column, value / 3 the row.
#pragma once

namespace wm {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

}  // namespace wm
