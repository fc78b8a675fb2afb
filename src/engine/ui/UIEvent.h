// A list of listeners called together (Button.onClick, Slider.onValueChanged, ...).
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace wm {

// Listeners may add or remove listeners while being called: removed ones are skipped at once,
// added ones are first called by the next Invoke. A copy starts empty, because listeners added at
// run time belong to the object they were added to (an Instantiate copy gets none).
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // Returns the id RemoveListener takes.
    int AddListener(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.id = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.id = 0;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& e : entries_) n += e.id != 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i)
            if (entries_[i].id != 0) entries_[i].fn(args...);
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }
    // A deque keeps a running listener in place when another one is added during Invoke.
    std::deque<Entry> entries_;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace wm
