// LiveList: the live components of one kind (cameras, lights, renderers), for lookups and draw passes.
#pragma once

#include <cstdint>
#include <vector>

namespace wm {

// A component's place in a LiveList. A copy (Instantiate) starts outside every list.
class LiveSlot {
public:
    LiveSlot() = default;
    LiveSlot(const LiveSlot&) {}
    LiveSlot& operator=(const LiveSlot&) { return *this; }
    bool listed() const { return index_ >= 0; }
    // Order of joining, counted over the whole run; lower joined earlier.
    std::uint64_t order() const { return order_; }

private:
    template <class T> friend class LiveList;
    int index_ = -1;
    std::uint64_t order_ = 0;
};

template <class T>
class LiveList {
public:
    void Add(T* item, LiveSlot& slot) {
        if (slot.listed()) return;
        slot.index_ = int(items_.size());
        slot.order_ = ++joined_;
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    // Swap-removes, so the list order is not the joining order; use LiveSlot::order() for that.
    void Remove(LiveSlot& slot) {
        if (!slot.listed()) return;
        auto i = std::size_t(slot.index_);
        items_[i] = items_.back();
        slots_[i] = slots_.back();
        slots_[i]->index_ = int(i);
        items_.pop_back();
        slots_.pop_back();
        slot.index_ = -1;
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
    std::vector<LiveSlot*> slots_;
    std::uint64_t joined_ = 0;
};

}  // namespace wm
