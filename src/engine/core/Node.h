// Node: a named object in the scene tree with an active flag, a transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wm {

class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    std::string tag;

    // Active flags: its own, and in hierarchy (own and every ancestor's).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- hierarchy
    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Node* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves this node to another parent (null: detach; then the caller owns the returned pointer).
    // A node that has no parent yet joins a tree through AddChild instead.
    // With worldPositionStays the world position, rotation and scale are kept.
    std::unique_ptr<Node> SetParent(Node* parent, bool worldPositionStays = true);
    // Creates a child; it joins the lifecycle at once when this node is in a scene.
    Node* AddChild(std::string name);
    Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
    // Direct child by name, or a path of names "a/b/c" below this node.
    Node* FindChild(std::string_view name) const;
    Node* Find(std::string_view path) const;
    // Path of names from the scene root, "UIRoot/uiShop2/btnClose".
    std::string Path() const;
    bool IsChildOf(const Node* ancestor) const;

    // --- components
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- transform (rotation as a quaternion; euler helpers take degrees)
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    const glm::mat4& localToWorld() const;
    // Kept with the world matrix: walkers placed in world space ask their parent for it every frame.
    const glm::mat4& worldToLocal() const;
    glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    // Bumps on every change of this node's world matrix; renderers and colliders cache by it.
    std::uint64_t transformVersion() const;

private:
    friend class Scene;
    friend class Component;
    std::unique_ptr<Node> Reparent(Node* parent, bool worldPositionStays, std::unique_ptr<Node> detachedSelf);
    void MarkDirty();
    void SetScene(Scene* scene);
    void RefreshActive(bool parentActive);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only inside a scene
    bool destroyQueued_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable glm::mat4 worldInverse_{1.0f};
    mutable bool inverseDirty_ = true;
    // World rotation, cached apart from the matrix: walkers turn every frame and ask for it often.
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool rotationDirty_ = true;
    mutable std::uint64_t version_ = 1;
};

// Deep copy of a template tree with its components; refs inside the copy point into the copy.
// The copy is detached; give it a parent (or a scene root) to bring it to life.
std::unique_ptr<Node> CloneTree(const Node& original);

// Maps objects of the original tree to their copies during Instantiate.
class CloneMap {
public:
    Object* Find(const Object* original) const;
    template <class T> void Remap(Ref<T>& ref) const {
        if (T* t = ref.Get())
            if (Object* copy = Find(t)) ref.Reset(static_cast<T*>(copy));
    }
    template <class T> void Remap(T*& ptr) const {
        if (ptr)
            if (Object* copy = Find(ptr)) ptr = static_cast<T*>(copy);
    }
    void Add(const Object* original, Object* copy) { pairs_.emplace_back(original, copy); }
    void Seal();

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

}  // namespace wm
