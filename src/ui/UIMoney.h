// UIMoney: the gold reward notice: closes itself after 2 seconds, then runs its follow-up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "ui/UITimedPopup.h"

namespace wm {

class UIMoney : public UITimedPopup {
    WM_COMPONENT(UIMoney)
public:
    Ref<Node> effect0;  // plain
    Ref<Node> effect1;  // doubled
    // Runs once the notice has closed; a newer notice replaces it. May be empty.
    std::function<void()> action;

    // `effect` shows the doubled effect instead of the plain one.
    void Tip(const std::string& tex, bool effect, std::function<void()> _action = {});
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
