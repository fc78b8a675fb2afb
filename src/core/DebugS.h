// DebugS: a logging front that stays silent in every build.
#pragma once

namespace wm {

class DebugS {
public:
    template <class T> static void Log(const T&) {}
    template <class T> static void LogError(const T&) {}
};

}  // namespace wm
