// VirtualDisplay: a private Xvfb X server, so windows open and GL draws (Mesa's llvmpipe) on
// machines without a screen: window tests in CI, benchmarks, build tools that render pictures.
// Xvfb picks a free display number itself (-displayfd), so parallel users never collide. Starting
// it sets DISPLAY for this process; the server stops when the object goes.
#pragma once

#include <string>

#include <sys/types.h>

namespace wm {

class VirtualDisplay {
public:
    // Screen size and depth, "WIDTHxHEIGHTxDEPTH"; the default fits a 720 x 1280 window.
    explicit VirtualDisplay(const std::string& screen = "800x1400x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return !display_.empty(); }
    // Why it did not start, one line.
    const std::string& error() const { return error_; }
    // ":N"
    const std::string& display() const { return display_; }

private:
    void Stop();
    pid_t pid_ = -1;
    std::string display_, error_;
};

}  // namespace wm
