// StartupFailure: the one line that ends a start-up which cannot go on (a missing or damaged
// table file), and the stop that follows it.
#pragma once

#include <string>

namespace wm {

// Start-up faults are not thrown: the object that meets one reports it here and returns. The app
// prints line() to stderr after its run and exits with code 1.
class StartupFailure {
public:
    // Records "start-up failed: " + what (the first report wins; later ones are only logged),
    // logs it as an error, switches the active scene off so none of its other objects wake up to
    // half-loaded data, and asks the running engine to quit.
    static void Report(const std::string& what);
    static bool failed();
    // The recorded line, or "" while nothing failed.
    static const std::string& line();
    // Forgets the fault (tests, or a new start in the same process).
    static void Clear();
};

}  // namespace wm
