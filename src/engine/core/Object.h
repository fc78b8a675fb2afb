// Base of every engine object (nodes, components) and the weak handle `Ref` that knows when its
// object is gone, so transient things never dangle after a destroy.
#pragma once

#include <memory>
#include <string>

namespace wm {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) : life_(std::make_shared<char>(0)) {}  // a copy is a new object
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // True once destroyed (after the end-of-frame flush); refs to it read as null from then on.
    bool IsDestroyed() const { return life_ == nullptr; }

protected:
    // Cuts every Ref to this object; called by the owner right before it is deleted.
    void Expire() { life_.reset(); }

private:
    template <class T> friend class Ref;
    std::shared_ptr<char> life_;
};

// A weak reference to a node or component: reads as null once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    void Reset(T* object = nullptr) {
        ptr_ = object;
        life_ = object ? std::weak_ptr<char>(static_cast<const Object*>(object)->life_) : std::weak_ptr<char>();
    }
    T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    template <class U> friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace wm
