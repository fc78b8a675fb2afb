// The edition identifier of the running application.
#include "platform/AppEdition.h"

namespace wm {

void AppEdition::SetIdentifier(std::string_view identifier) {
    identifier_ = identifier.empty() ? std::string(kFirstEdition) : std::string(identifier);
}

const std::string& AppEdition::Identifier() { return identifier_; }

}  // namespace wm
