// Keys the game reads; the phone's back button arrives as Escape.
#pragma once

namespace wm {

enum class KeyCode { Escape, Space, Return, Count };

}  // namespace wm
