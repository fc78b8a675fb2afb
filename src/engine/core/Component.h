// Component: behaviour attached to a node, called through the lifecycle documented in Scene.h.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"

namespace wm {

class Node;
class CloneMap;

class Component : public Object {
public:
    ~Component() override = default;

    Node* node() const { return node_; }

    // The component's own switch; it runs only while enabled and its node is active in hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // The UI parts a UI component is (its UIBehaviour kind bits), 0 for every other component:
    // the canvas walk tells them apart without a cast per component.
    std::uint8_t uiKind() const { return uiKind_; }

    // Deep copy for Instantiate. Use WM_COMPONENT(Type) to get it from the copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a whole tree was copied: point references into the original tree at the copy.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

    // Lifecycle, in the order Scene.h documents. A class that does not override Update or
    // LateUpdate is dropped from that pass after its first call, so idle components cost nothing
    // per frame (an override must not call the base version).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {
        (void)dt;
        noUpdate_ = true;
    }
    virtual void LateUpdate(float dt) {
        (void)dt;
        noLateUpdate_ = true;
    }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;
    explicit Component(std::uint8_t uiKind) : uiKind_(uiKind) {}
    Component(const Component& other)
        : Object(other),
          enabled_(other.enabled_),
          noUpdate_(other.noUpdate_),
          noLateUpdate_(other.noLateUpdate_),
          uiKind_(other.uiKind_) {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;      // between OnEnable and OnDisable
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    std::uint8_t uiKind_ = 0;
    int updateSlot_ = -1;      // index in the scene's update list, -1 when not in it
    int lateSlot_ = -1;
};

}  // namespace wm

// Gives a component class its Clone() from its copy constructor.
#define WM_COMPONENT(Type)                                                          \
public:                                                                             \
    std::unique_ptr<::wm::Component> Clone() const override {                        \
        return std::make_unique<Type>(*this);                                        \
    }                                                                                \
                                                                                    \
private:
