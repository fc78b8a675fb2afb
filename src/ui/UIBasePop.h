// UIBasePop: base of pop-up panels that open themselves; no screen of the game derives from it.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class UIBasePop : public Component {
public:
    virtual void Open() {}
};

}  // namespace wm
