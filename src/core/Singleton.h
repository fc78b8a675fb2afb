// The `Instance` pointer that every scene manager keeps of itself.
#pragma once

namespace wm {

// A manager sets Instance in its creation step (Awake) and clears it in OnDestroy, so a
// scene switch never leaves a dangling manager behind.
template <class T>
struct Singleton {
    static inline T* Instance = nullptr;

protected:
    void RegisterInstance(T* self) { Instance = self; }
    void UnregisterInstance(T* self) {
        if (Instance == self) Instance = nullptr;
    }
};

}  // namespace wm
