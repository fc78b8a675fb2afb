// ValueTween<T>: tweens any value read and written through a getter and a setter (float, double,
// glm vectors); colours, fill amounts, volumes and counters all go through it.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenBase.h"

namespace wm {

template <class T>
class ValueTween final : public TweenBase {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : get_(std::move(getter)), set_(std::move(setter)), to_(end) {}

private:
    void Capture() override {
        from_ = get_();
        if (relative) to_ = from_ + to_;
    }
    void Render(float eased, bool) override { set_(from_ + (to_ - from_) * eased); }
    void RenderEdge(bool atEnd, bool) override { set_(atEnd ? to_ : from_); }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_{};
};

}  // namespace wm
