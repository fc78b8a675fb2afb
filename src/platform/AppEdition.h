// AppEdition: the running application's identifier and which of the two editions it names.
#pragma once

#include <string>
#include <string_view>

namespace wm {

class AppEdition {
public:
    static constexpr std::string_view kFirstEdition = "com.wendlemark.street";
    static constexpr std::string_view kSecondEdition = "com.wendlemark.street.plus";

    // The identifier of this run (`--app-id`); an empty one stands for the first edition.
    static void SetIdentifier(std::string_view identifier);
    static const std::string& Identifier();
    // Read at each decision point, so a test may switch editions between calls.
    static bool IsSecond() { return Identifier() == kSecondEdition; }

private:
    static inline std::string identifier_{kFirstEdition};
};

}  // namespace wm
