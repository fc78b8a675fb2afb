// Scene lifecycle: activation, start queue, update traversal, deferred destroys.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wm {

// Runs component lifecycles over a node tree whose root is marked live by hand, as it has no
// parent to inherit that from. Nodes call Activate and Deactivate as they become live or stop; a
// component first waits in the start queue, then RunStarts moves it into the flat lists that
// Update and LateUpdate walk. Destroy only queues, and FlushDestroys does the deleting, so objects
// stay valid while callbacks run. Queues hold Refs, which read null if the object has gone in the
// meantime.
Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>("")) {
    root_->scene_ = this;
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() { Unload(); }

// The clone is complete, with references remapped, before AddChild wakes it. Its local transform
// is kept and now counts from the new parent.
Node* Scene::Instantiate(const Node& templ, Node* parent) {
    return (parent ? parent : root_.get())->AddChild(CloneTree(templ), false);
}

void Scene::Activate(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so an Awake that leads back here doesn't run twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have disabled it, or deactivated its node.
    if (c.enabled_ && !c.running_ && c.node_ && c.node_->activeInHierarchy_ && !c.destroyQueued_) {
        c.running_ = true;
        c.OnEnable();
        // One that has started before skips the queue and rejoins the updates at once.
        if (c.started_)
            JoinUpdates(c);
        else
            QueueStart(c);
    }
}

void Scene::Deactivate(Component& c) {
    // A component that never got OnEnable gets no OnDisable either.
    if (!c.running_) return;
    c.running_ = false;
    Scene* scene = c.node_ ? c.node_->scene_ : nullptr;
    if (scene) {
        scene->updates_.Remove(c, &Component::updateSlot_);
        scene->lateUpdates_.Remove(c, &Component::lateSlot_);
    }
    c.OnDisable();
}

void Scene::JoinUpdates(Component& c) {
    if (!c.noUpdate_) updates_.Add(c, &Component::updateSlot_);
    if (!c.noLateUpdate_) lateUpdates_.Add(c, &Component::lateSlot_);
}

// The slot is the component's index in `items`, negative when not listed, which makes adding twice
// harmless and removal immediate. The member pointer picks which of the two lists' slots to use.
void Scene::UpdateList::Add(Component& c, int Component::*slot) {
    if (c.*slot >= 0) return;
    c.*slot = int(items.size());
    items.push_back(&c);
}

void Scene::UpdateList::Remove(Component& c, int Component::*slot) {
    if (c.*slot < 0) return;
    // Leaves a gap instead of erasing, so a pass in progress neither skips nor repeats a
    // component.
    items[std::size_t(c.*slot)] = nullptr;
    c.*slot = -1;
    holes = true;
}

// Closes the gaps in order and rewrites the slots: [A, null, C] becomes [A, C] and C's slot goes
// from 2 to 1. Called only after a pass, since it shifts indices.
void Scene::UpdateList::Compact(int Component::*slot) {
    if (!holes) return;
    std::size_t out = 0;
    for (Component* c : items)
        if (c) {
            c->*slot = int(out);
            items[out++] = c;
        }
    items.resize(out);
    holes = false;
}

void Scene::QueueStart(Component& c) {
    // Disabling and re-enabling before Start must not queue it a second time.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void Scene::RunStarts() {
    // Starts may create objects whose Starts run in the same pass.
    for (int round = 0; round < 16 && !pendingStarts_.empty(); ++round) {
        // Taken out whole, because a Start may queue more while the batch is being walked.
        // Whatever remains after 16 rounds waits for the next call.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->running_) continue;  // re-queued when it runs again
            c->started_ = true;
            c->Start();
            // Start may have disabled the component or its node.
            if (c->running_) JoinUpdates(*c);
        }
    }
}

namespace {

// Visits live nodes only, parents first. Sizes are read again on each step, so objects added by a
// callback are reached too.
template <class Fn>
void Traverse(Node& node, Fn&& fn) {
    if (!node.activeInHierarchy()) return;
    auto& comps = node.components();
    for (std::size_t i = 0; i < comps.size(); ++i) fn(*comps[i]);
    auto& kids = node.children();
    for (std::size_t i = 0; i < kids.size(); ++i) Traverse(*kids[i], fn);
}

}  // namespace

void Scene::Update(float dt) {
    // Index loop: components re-enabled during the pass join at the end and run this frame.
    for (std::size_t i = 0; i < updates_.items.size(); ++i) {
        Component* c = updates_.items[i];
        if (!c) continue;
        c->Update(dt);
        // Checked after the call, so a flag set during Update takes effect at once. Destroy is
        // deferred, so a component that destroyed itself in Update is still valid here.
        if (c->noUpdate_) updates_.Remove(*c, &Component::updateSlot_);
    }
    updates_.Compact(&Component::updateSlot_);
}

// Same walk as Update over its own list, so a component can be in either, both or neither.
void Scene::LateUpdate(float dt) {
    for (std::size_t i = 0; i < lateUpdates_.items.size(); ++i) {
        Component* c = lateUpdates_.items[i];
        if (!c) continue;
        c->LateUpdate(dt);
        if (c->noLateUpdate_) lateUpdates_.Remove(*c, &Component::lateSlot_);
    }
    lateUpdates_.Compact(&Component::lateSlot_);
}

void Scene::BroadcastPause(bool paused) {
    Traverse(*root_, [paused](Component& c) {
        if (c.running_) c.OnApplicationPause(paused);
    });
}

void Scene::BroadcastQuit() {
    Traverse(*root_, [](Component& c) {
        if (c.running_) c.OnApplicationQuit();
    });
}

void Scene::Destroy(Node* node) {
    if (!node || node->destroyQueued_) return;
    if (node == root_.get()) {
        Log::Error("Scene '{}': the root cannot be destroyed", name_);
        return;
    }
    node->destroyQueued_ = true;
    destroyNodes_.emplace_back(node);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    // From here GetComponent skips it and Activate won't enable it again, though it keeps updating
    // until the flush.
    component->destroyQueued_ = true;
    destroyComponents_.emplace_back(component);
}

void Scene::CallOnDestroy(Node& node) {
    for (auto& child : node.children_) CallOnDestroy(*child);
    for (auto& c : node.components_)
        if (c->awoken_) {
            // Cleared first, so OnDestroy can't run again for the same component.
            c->awoken_ = false;
            c->OnDestroy();
        }
}

void Scene::DestroyNow(Node& node) {
    // The subtree is still whole during OnDisable and OnDestroy; deletion comes last.
    node.RefreshActive(false);  // OnDisable, children first
    CallOnDestroy(node);
    if (Node* parent = node.parent_) {
        auto& s = parent->children_;
        auto it = std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == &node; });
        if (it != s.end()) {
            // Held until the list is consistent again; the node is deleted when this goes out of
            // scope.
            std::unique_ptr<Node> dying = std::move(*it);
            s.erase(it);
        }
    }
}

void Scene::FlushDestroys() {
    // OnDestroy may queue more destroys; keep flushing until quiet.
    for (int round = 0; round < 16 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++round) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            Deactivate(*c);
            if (c->awoken_) c->OnDestroy();
            Node* owner = c->node_;
            auto& list = owner->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> dying = std::move(*it);
                list.erase(it);
                dying->Expire();
            }
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        // If a parent and its child are both queued and the parent goes first, the child's Ref
        // reads null and is skipped.
        for (auto& ref : nodes)
            if (Node* n = ref.Get()) DestroyNow(*n);
    }
}

// Finishes queued destroys, then removes top-level nodes from last to first. The root stays, so
// calling this again, as the destructor may, is harmless.
void Scene::Unload() {
    if (!root_) return;
    FlushDestroys();
    while (!root_->children_.empty()) DestroyNow(*root_->children_.back());
    pendingStarts_.clear();
}

}  // namespace wm
