// SaveWatch: opens the save notice once when this run's progress stops being kept (the file could
// not be used at start, or its commits keep failing), and again only after saving has worked in
// between. It lives on the screen manager's node, which is always active.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class SaveWatch : public Component {
    WM_COMPONENT(SaveWatch)
public:
    void Update(float dt) override;

private:
    bool told_ = false;  // the notice was opened for the current failure
};

}  // namespace wm
