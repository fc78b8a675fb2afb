// UIPopMgr: base of a pop-up manager; no screen of the game derives from it.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class UIPopMgr : public Component {
public:
    virtual void Open() {}
};

}  // namespace wm
