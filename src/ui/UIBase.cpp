// UIBase: opening a screen through the screen manager.
#include "ui/UIBase.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "ui/UIRoot.h"

namespace wm {

bool UIBase::IsShown() const { return node() && node()->activeSelf(); }

void UIBase::OpenByRoot() {
    if (UIRoot* root = UIRoot::Instance) {
        root->Open(this);
        return;
    }
    Log::Warning("{}: no screen manager to open it", node() ? node()->name() : std::string("screen"));
}

}  // namespace wm
