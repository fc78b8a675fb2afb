// GameMgr: raises the three touch events from the primary pointer once per frame.
#include "street/GameMgr.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace wm {

int TouchEvent::Add(TouchHandle handler, Object* owner) {
    handlers_.push_back({nextId_, std::move(handler), Ref<Object>(owner)});
    return nextId_++;
}

void TouchEvent::Remove(int id) {
    std::erase_if(handlers_, [id](const Subscription& s) { return s.id == id; });
}

void TouchEvent::Raise() {
    // Handlers of destroyed owners drop out; a handler may add or remove others while raised.
    std::erase_if(handlers_, [](const Subscription& s) { return !s.owner; });
    raising_ = handlers_;
    for (auto& s : raising_)
        if (s.owner && s.handler) s.handler();
    raising_.clear();
}

void GameMgr::Update(float dt) {
    (void)dt;
    if (Input::GetMouseButtonDown(0)) TouchStart.Raise();
    if (Input::GetMouseButton(0)) Touching.Raise();
    if (Input::GetMouseButtonUp(0)) TouchEnd.Raise();
}

}  // namespace wm
