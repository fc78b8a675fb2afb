// GameMgr: the touch event source: press, hold and release of the primary pointer, each frame.
#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wm {

// A parameterless event; a handler runs only while the object it was added for lives.
class TouchEvent {
public:
    using TouchHandle = std::function<void()>;
    // Returns the id that Remove takes.
    int Add(TouchHandle handler, Object* owner);
    void Remove(int id);
    void Raise();
    void Clear() { handlers_.clear(); }
    int count() const { return int(handlers_.size()); }

private:
    struct Subscription {
        int id = 0;
        TouchHandle handler;
        Ref<Object> owner;
    };
    std::vector<Subscription> handlers_;
    std::vector<Subscription> raising_;  // reused so a frame's raise does not allocate
    int nextId_ = 1;
};

class GameMgr : public Component, public Singleton<GameMgr> {
    WM_COMPONENT(GameMgr)
public:
    using TouchHandle = TouchEvent::TouchHandle;

    static inline TouchEvent TouchStart;
    static inline TouchEvent Touching;
    static inline TouchEvent TouchEnd;

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
    // Down this frame: TouchStart; held (that frame too): Touching; up this frame: TouchEnd.
    void Update(float dt) override;
};

}  // namespace wm
