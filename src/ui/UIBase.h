// UIBase: every screen of the game; it lives inactive until the screen manager opens it.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class UIBase : public Component {
public:
    // Called after the screen was activated and added to the open list.
    virtual void Open() {}
    // Called after the screen was removed and deactivated, on the full close path only.
    virtual void Close() {}

protected:
    // What an Init(subject) does once it has stored its subject: asks the screen manager to open
    // this screen. Without a screen manager it logs and the screen stays shut.
    void OpenByRoot();
    // True while the screen's object is active. The manager deactivates a screen before calling
    // its Close(), so a close control named Close() can tell its own press from that call.
    bool IsShown() const;
};

}  // namespace wm
