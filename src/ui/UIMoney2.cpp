// UIMoney2: the diamond reward notice.
#include "ui/UIMoney2.h"

namespace wm {

void UIMoney2::Tip(const std::string& tex, std::function<void()> _action) {
    action = std::move(_action);
    PopAndClose(tex, [this] {
        auto kept = action;  // the follow-up may open the next notice
        if (kept) kept();
    });
}

}  // namespace wm
