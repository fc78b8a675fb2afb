// AppEdition: the running application's identifier and the two editions the game ships as; the
// HUD's store buttons and the time package depend on which one runs.
#pragma once

#include <string>
#include <string_view>

namespace wm {

class AppEdition {
public:
    // The first edition sells coins from the HUD and has no time package.
    static constexpr std::string_view kFirstEditionId = "com.wendlemark.street";
    // The second edition sells diamonds from the HUD and offers the 24-hour time package.
    static constexpr std::string_view kSecondEditionId = "com.wendlemark.street.plus";

    // Set once at start-up from --app-id; empty (neither edition) when not given.
    static void SetIdentifier(std::string_view id) { identifier_ = std::string(id); }
    static const std::string& identifier() { return identifier_; }
    static bool IsFirstEdition() { return identifier_ == kFirstEditionId; }
    static bool IsSecondEdition() { return identifier_ == kSecondEditionId; }

private:
    static inline std::string identifier_;
};

}  // namespace wm
