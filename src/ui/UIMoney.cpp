// UIMoney: the gold reward notice.
#include "ui/UIMoney.h"

namespace wm {

void UIMoney::Tip(const std::string& tex, bool effect, std::function<void()> _action) {
    if (effect1) effect1->SetActive(effect);
    if (effect0) effect0->SetActive(!effect);
    action = std::move(_action);
    PopAndClose(tex, [this] {
        auto kept = action;  // the follow-up may open the next notice
        if (kept) kept();
    });
}

void UIMoney::OnCloned(const CloneMap& map) {
    UITimedPopup::OnCloned(map);
    map.Remap(effect0);
    map.Remap(effect1);
}

}  // namespace wm
