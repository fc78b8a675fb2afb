// Signal<Args...>: a typed change notice. Listeners connect a slot, optionally
// tied to an owning node or component; firing calls every live slot once, in
// the order they were connected.
//
// Connection order is the call order, always. Game code relies on it: the model
// fires one notice and the screens that listen repaint in the order they
// subscribed, so the order in which they connect (written down where they do)
// is the order in which they refresh.
//
// Safe during a fire: a slot may disconnect itself or any other slot (a
// disconnected slot that has not been reached yet is not called), connect new
// slots (they are called from the next fire on), fire the same signal again, or
// destroy the object that holds the signal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace wm {

namespace signal_detail {

// The part of a signal's slot list that a Connection can reach without knowing
// the signal's type.
class SlotList {
public:
    virtual ~SlotList() = default;
    virtual void Drop(std::uint64_t id) = 0;
    virtual bool Holds(std::uint64_t id) const = 0;
};

}  // namespace signal_detail

// A handle to one connected slot. Copyable; disconnecting twice, or after the
// signal is gone, does nothing.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<signal_detail::SlotList> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}

    void Disconnect() {
        if (auto list = list_.lock()) list->Drop(id_);
        list_.reset();
    }
    // False once disconnected, once its owner is destroyed and a fire noticed it,
    // or once the signal is gone.
    bool Connected() const {
        auto list = list_.lock();
        return list && list->Holds(id_);
    }

private:
    std::weak_ptr<signal_detail::SlotList> list_;
    std::uint64_t id_ = 0;
};

// Disconnects its slot when it goes out of scope: for listeners that are not
// nodes or components.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }

private:
    Connection connection_;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<Slots>()) {}
    // A copied holder starts with no listeners: connections belong to the object
    // they were made on.
    Signal(const Signal&) : slots_(std::make_shared<Slots>()) {}
    Signal& operator=(const Signal&) { return *this; }
    // Slots not yet reached by a running fire are not called once the signal is
    // gone.
    ~Signal() { slots_->DropAll(); }

    // Connects a slot for as long as `owner` lives: once the owner is destroyed
    // its slot is no longer called and is dropped.
    Connection Connect(const Object* owner, Slot slot) { return slots_->Add(owner, std::move(slot)); }
    // Connects a slot with no owner; it stays until disconnected through the
    // handle.
    Connection Connect(Slot slot) { return slots_->Add(nullptr, std::move(slot)); }
    // Disconnects every slot that `owner` connected.
    void DisconnectOwner(const Object* owner) { slots_->DropOwner(owner); }
    void DisconnectAll() { slots_->DropAll(); }

    // Calls every live slot in connection order. Slots connected during the fire
    // wait for the next.
    void Fire(Args... args) const {
        std::shared_ptr<Slots> keep = slots_;  // a slot may destroy the signal's holder
        keep->firing++;
        const std::size_t count = keep->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = keep->entries[i].get();
            if (!entry->live) continue;
            if (entry->owned && !entry->owner) {
                entry->live = false;
                keep->dirty = true;
                continue;
            }
            entry->slot(args...);
        }
        if (--keep->firing == 0 && keep->dirty) keep->Compact();
    }

    // Slots that would be called by a fire now.
    std::size_t ConnectionCount() const {
        std::size_t n = 0;
        for (const auto& e : slots_->entries) n += e->live && (!e->owned || e->owner) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        bool live = true;
        bool owned = false;
        Ref<const Object> owner;
        Slot slot;
    };

    // Entries sit behind pointers so a slot that connects during a fire cannot
    // move the one running.
    struct Slots final : signal_detail::SlotList, std::enable_shared_from_this<Slots> {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
        int firing = 0;
        bool dirty = false;

        Connection Add(const Object* owner, Slot slot) {
            auto entry = std::make_unique<Entry>();
            entry->id = nextId++;
            entry->owned = owner != nullptr;
            entry->owner.Reset(owner);
            entry->slot = std::move(slot);
            std::uint64_t id = entry->id;
            entries.push_back(std::move(entry));
            return Connection(this->weak_from_this(), id);
        }
        void Drop(std::uint64_t id) override {
            for (auto& e : entries) {
                if (e->id == id) e->live = false;
            }
            Settle();
        }
        bool Holds(std::uint64_t id) const override {
            for (const auto& e : entries) {
                if (e->id == id) return e->live && (!e->owned || e->owner);
            }
            return false;
        }
        void DropOwner(const Object* owner) {
            for (auto& e : entries) {
                if (e->owned && e->owner.Get() == owner) e->live = false;
            }
            Settle();
        }
        void DropAll() {
            for (auto& e : entries) e->live = false;
            Settle();
        }
        // A slot that is running keeps its callable until the outermost fire ends.
        void Settle() {
            dirty = true;
            if (firing == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return !e->live || (e->owned && !e->owner); });
            dirty = false;
        }
    };

    std::shared_ptr<Slots> slots_;
};

}  // namespace wm
