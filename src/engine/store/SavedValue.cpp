// Names of saved-value kinds for log lines.
#include "engine/store/SavedValue.h"

namespace wm {

const char* SavedValueKind(const SavedValue& value) {
    switch (value.index()) {
        case 1:
            return "int";
        case 2:
            return "float";
        case 3:
            return "text";
        default:
            return "an unreadable value";
    }
}

}  // namespace wm
