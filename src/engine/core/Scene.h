// Scene: a tree of nodes brought to life, and the one place the component lifecycle is ordered.
//
// Lifecycle of a component (a node is "live" when it is inside a scene and active in hierarchy):
//   Awake      once, the first time its node is live (at once when added to a live node; a
//              parent's components before its children's).
//   OnEnable   each time it becomes live and enabled, right after Awake the first time.
//   Start      once, at the start of the next frame's update phase, so after every Awake of the
//              objects created with it.
//   Update / LateUpdate   every frame while live, enabled and started, in the order the
//              components started (re-enabled ones join at the end).
//   OnApplicationPause / OnApplicationQuit   delivered to every live, enabled component.
//   OnDisable  each time it stops being live or enabled (children before parents).
//   OnDestroy  once, when its destroy is flushed at the end of the frame (after OnDisable),
//              only for components that were awoken; children before parents.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace wm {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The invisible root; its children are the scene's top-level nodes.
    Node& root() { return *root_; }

    Node* CreateNode(std::string name) { return root_->AddChild(std::move(name)); }
    // Copies a template tree into this scene (under `parent`, or at the top level).
    Node* Instantiate(const Node& templ, Node* parent = nullptr);
    // A path of names from the top level: "UIRoot/uiShop2/btnClose".
    Node* Find(std::string_view path) const { return root_->Find(path); }

    // Deferred to the end of the frame; the object keeps working until then.
    void Destroy(Node* node);
    void Destroy(Component* component);

    // --- driven by the frame loop
    void RunStarts();
    void Update(float dt);
    void LateUpdate(float dt);
    void FlushDestroys();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // The components Update runs, in the order it runs them (between frames: no gaps).
    const std::vector<Component*>& updateOrder() const { return updates_.items; }
    // Disables and destroys everything (scene switch, shutdown).
    void Unload();

    // --- used by Node and Component
    void Activate(Component& c);
    static void Deactivate(Component& c);

private:
    struct UpdateList {
        std::vector<Component*> items;
        bool holes = false;
        void Add(Component& c, int Component::*slot);
        void Remove(Component& c, int Component::*slot);
        void Compact(int Component::*slot);
    };
    void JoinUpdates(Component& c);
    void QueueStart(Component& c);
    void DestroyNow(Node& node);
    static void CallOnDestroy(Node& node);

    std::string name_;
    std::unique_ptr<Node> root_;
    std::vector<Ref<Component>> pendingStarts_;
    UpdateList updates_;
    UpdateList lateUpdates_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
};

}  // namespace wm
