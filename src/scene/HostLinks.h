// HostLinks: where the host bridge's answers reach the screens, and what it reads of the street.
#pragma once

namespace wm {

class HostCall;

class HostLinks {
public:
    // Connects the screens that show `host`'s answers (tips, the loading cover, the stores' grants,
    // the rating request) in the order they have always shown them. The screens are found when a
    // notice fires, so they may be created before or after.
    static void Connect(HostCall& host);
};

}  // namespace wm
