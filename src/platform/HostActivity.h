// HostActivity: the native host as the game reaches it, by method name with plain arguments.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace wm {

using HostArg = std::variant<std::string, bool>;
using HostArgs = std::vector<HostArg>;

class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Calls `method` for its effect; an unknown method is the host's to log.
    virtual void Call(const std::string& method, const HostArgs& args = {}) = 0;
    // Calls `method` for a boolean answer ("isRewardLoaded"); false when the host has none.
    virtual bool CallBool(const std::string& method, const HostArgs& args = {}) = 0;

    // The host activity of this run, or null when the game runs without one (then every call does
    // nothing). The host installs itself and removes itself before it goes.
    static HostActivity* Current() { return current_; }
    static void SetCurrent(HostActivity* activity) { current_ = activity; }

private:
    static inline HostActivity* current_ = nullptr;
};

}  // namespace wm
