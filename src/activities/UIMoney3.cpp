// UIMoney3: the smile-coin reward notice.
#include "activities/UIMoney3.h"

namespace wm {

void UIMoney3::Tip(const std::string& tex) { PopAndClose(tex, {}); }

}  // namespace wm
