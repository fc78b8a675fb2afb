// HostReceiver: a scene object the host can address by name with a callback and one text.
#pragma once

#include <string>

namespace wm {

class HostReceiver {
public:
    virtual ~HostReceiver() = default;
    // Called on the main thread between frames. Returns false for a method it does not know, which
    // the queue logs and drops.
    virtual bool OnHostMessage(const std::string& method, const std::string& arg) = 0;
};

}  // namespace wm
