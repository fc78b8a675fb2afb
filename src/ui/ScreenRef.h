// ScreenRef<T>: the screen manager's reference to one screen, held as the screen's UIBase.
// The manager opens, closes and remaps a screen through it without knowing the screen's type, so
// UIRoot can list the side screens of activities/ while ui/ never includes them. Setting one from
// a T* and reading it as a T (->, Get) need T's header, as they do with a Ref<T>.
#pragma once

#include <cstddef>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "ui/UIBase.h"

namespace wm {

template <class T>
class ScreenRef {
public:
    ScreenRef() = default;
    ScreenRef(std::nullptr_t) {}
    ScreenRef(T* screen) : base_(screen) {}  // NOLINT: set like a Ref<T>

    T* Get() const { return static_cast<T*>(base_.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return static_cast<bool>(base_); }
    operator Ref<T>() const { return Ref<T>(Get()); }  // NOLINT: reads like the Ref it replaces
    bool operator==(const T* o) const { return Get() == o; }

    // The screen as the manager sees it; null once it has been destroyed.
    UIBase* Base() const { return base_.Get(); }
    // Points the reference at the copy of its screen in a cloned tree.
    void Remap(const CloneMap& map) { map.Remap(base_); }

private:
    Ref<UIBase> base_;
};

}  // namespace wm
