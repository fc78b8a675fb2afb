// Node tree, active flags, components and transforms.
#include "engine/core/Node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace wm {

// Keeps a tree in which each parent owns its children and components, and derives live state and
// world transforms from it. Changes to structure go through Reparent, which moves ownership, fixes
// local values, then switches scene and live state in that order. RefreshActive carries live state
// down the tree and hands components to Scene to wake or put to sleep. Transform setters only
// store local values and call MarkDirty; world matrix, inverse and rotation are rebuilt on the
// next read, parents first. CloneTree copies a detached tree, then lets the copied components
// remap their references.
Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components die with their node; cut their refs first.
    for (auto& c : components_) c->Expire();
    // Runs before the member vectors are torn down, so a Ref to this node already reads null
    // inside the destructors of its components and children.
    Expire();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A node without a parent counts its scene as the parent: a scene's root can be live, a
    // detached node can't.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

// Stops where the result doesn't change, since the nodes below already agree with it. The flag is
// set before any component is called, so a component added during an Awake is activated by
// AttachComponent; the index loop then meets it again and Scene::Activate ignores it.
void Node::RefreshActive(bool parentActive) {
    bool now = scene_ && parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Parent first: a parent is awake before its children are. An Awake may switch this node
        // or an ancestor off again (a start-up fault halts its scene); what is left stays asleep.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) scene_->Activate(*components_[i]);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
    } else {
        // Exact reverse of waking: last child first, and children before this node's own
        // components.
        for (std::size_t i = children_.size(); i-- > 0;) children_[i]->RefreshActive(false);
        for (std::size_t i = components_.size(); i-- > 0;) Scene::Deactivate(*components_[i]);
    }
}

// Only rewrites the pointers. Scene::Deactivate finds the update lists through scene_, so the
// subtree must be asleep before the pointer changes.
void Node::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetScene(scene);
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Node '{}': no child at index {} (has {})", name_, index, childCount());
        return nullptr;
    }
    return children_[std::size_t(index)].get();
}

int Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return int(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    // The index is the final position, counted after removal. With [A, B, C], moving A to 2 erases
    // it to leave [B, C], then inserts at 2 to give [B, C, A]. Values out of range go to the
    // nearest end.
    index = std::clamp(index, 0, int(s.size()) - 1);
    auto self = std::move(s[std::size_t(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// The result is non-null only after a detach, and dropping it then deletes the subtree. Null
// otherwise means attached, already there or refused.
std::unique_ptr<Node> Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_) return nullptr;
    if (!parent_) {
        Log::Error("Node '{}': a detached node joins a tree through AddChild", name_);
        return nullptr;
    }
    return Reparent(parent, worldPositionStays, nullptr);
}

std::unique_ptr<Node> Node::Reparent(Node* parent, bool worldPositionStays, std::unique_ptr<Node> detachedSelf) {
    // Starts at the new parent itself, so making a node its own parent is refused too. A cycle
    // would make every walk up the parents endless.
    for (Node* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Node '{}': cannot become a child of its own descendant '{}'", name_, parent->name_);
            return nullptr;
        }
    }
    // Read while the old parent is still set, because all three are computed through it. The reads
    // also leave the caches clean, so the MarkDirty below can't return early.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();

    std::unique_ptr<Node> self;
    if (parent_) {
        auto& s = parent_->children_;
        // Relies on parent_ and the parent's children_ always changing together; the search has no
        // not-found case.
        auto it = std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        s.erase(it);
    } else {
        self = std::move(detachedSelf);
    }
    parent_ = parent;
    if (worldPositionStays) {
        glm::quat parentRot = parent ? parent->rotation() : glm::quat(1, 0, 0, 0);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = glm::inverse(parentRot) * worldRot;
        // Undoes lossyScale per axis, keeping the parent's sign: world 6 under parent -2 gives 6 /
        // 2 * -1 = -3. The floor avoids division by zero, and an axis with parent scale 0 ends up
        // as 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    MarkDirty();
    Scene* newScene = parent ? parent->scene_ : nullptr;
    if (newScene != scene_) {
        RefreshActive(false);  // leave the old scene's passes before joining the new one's
        SetScene(newScene);
    }
    if (!parent) return self;
    parent->children_.push_back(std::move(self));
    // Runs after the node is in the list, so an Awake can already find it there. A move between
    // two live parents of one scene changes nothing here and triggers no OnDisable or OnEnable.
    RefreshActive(parent->activeInHierarchy_);
    return nullptr;
}

Node* Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
    // Taken first, because the move into Reparent empties `child`.
    Node* raw = child.get();
    if (raw->parent_) {
        Log::Error("Node '{}': AddChild takes a detached node", raw->name_);
        return nullptr;
    }
    raw->Reparent(this, worldPositionStays, std::move(child));
    return raw;
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path returns this node. The first
// missing name ends the walk with null.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = part.empty() ? at : at->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

std::string Node::Path() const {
    std::string path = name_;
    // Stops below the topmost ancestor, which in a scene is the unnamed root, so paths don't begin
    // with a slash.
    for (const Node* p = parent_; p && p->parent_; p = p->parent_) path = p->name_ + "/" + path;
    if (parent_ && !parent_->parent_ && !parent_->scene_) path = parent_->name_ + "/" + path;
    return path;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* p = this; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Scene::Activate tests node_, so the owner must be set before the component can wake.
    raw->node_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) scene_->Activate(*raw);
    return raw;
}

void Node::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Node::SetLocalRotation(const glm::quat& r) {
    // Kept at unit length, so products and inverses of rotations stay pure rotations.
    localRotation_ = glm::normalize(r);
    MarkDirty();
}
void Node::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
// Only the quaternion is stored, so the angles read back can differ from those set while meaning
// the same rotation.
glm::vec3 Node::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Node::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

void Node::MarkDirty() {
    // Both flags must be set to stop here: position() clears only the first and rotation() only
    // the second, and either read may have left a clean cache below.
    if (worldDirty_ && rotationDirty_) return;  // a dirty node's subtree is already dirty
    worldDirty_ = true;
    rotationDirty_ = true;
    inverseDirty_ = true;
    ++version_;
    for (auto& c : children_) c->MarkDirty();
}

// Adds up the versions along the parents. A child that was already dirty isn't bumped when its
// parent moves, but the sum still changes: 3 + 5 = 8 becomes 3 + 6 = 9.
std::uint64_t Node::transformVersion() const {
    if (parent_) return version_ + parent_->transformVersion();
    return version_;
}

const glm::mat4& Node::localToWorld() const {
    if (worldDirty_) {
        // Applied right to left: scale, then rotate, then translate. With scale 2 and offset 10,
        // local 1 lands at 12.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

const glm::mat4& Node::worldToLocal() const {
    if (inverseDirty_) {
        // The world matrix is affine (translations, rotations and scales all the way up): its
        // inverse is the 3x3 part's inverse and the translation taken back through it.
        const glm::mat4& world = localToWorld();
        const glm::mat3 inverse = glm::inverse(glm::mat3(world));
        worldInverse_ = glm::mat4(inverse);
        // With scale 2 and offset 10 the inverse has scale 0.5 and offset -5, so world 14 maps
        // back to 7 - 5 = 2.
        worldInverse_[3] = glm::vec4(-(inverse * glm::vec3(world[3])), 1.0f);
        inverseDirty_ = false;
    }
    return worldInverse_;
}

glm::quat Node::rotation() const {
    if (rotationDirty_) {
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}
// A per-axis product that ignores rotation, so it is approximate when a turned node sits under an
// unevenly scaled parent. Not cached: each call walks to the top.
glm::vec3 Node::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Node::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}
void Node::SetRotation(const glm::quat& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}
glm::vec3 Node::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Node::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Node::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // Too close to give a direction; the current rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

// --- cloning

Object* CloneMap::Find(const Object* original) const {
    // Binary search by address, valid only after Seal has sorted the pairs.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                               [](const auto& p, const Object* o) { return p.first < o; });
    return it != pairs_.end() && it->first == original ? it->second : nullptr;
}

void CloneMap::Seal() { std::sort(pairs_.begin(), pairs_.end()); }

namespace {

// The copy has no scene, so SetActive merely stores the flag and AttachComponent wakes nothing.
// AddChild keeps the local transforms as copied.
std::unique_ptr<Node> CopyNode(const Node& from, CloneMap& map, std::vector<Component*>& copies) {
    auto to = std::make_unique<Node>(from.name());
    to->SetLayer(from.layer());
    to->tag = from.tag;
    to->SetActive(from.activeSelf());
    to->SetLocalPosition(from.localPosition());
    to->SetLocalRotation(from.localRotation());
    to->SetLocalScale(from.localScale());
    map.Add(&from, to.get());
    for (auto& c : from.components()) {
        Component* copy = to->AttachComponent(c->Clone());
        map.Add(c.get(), copy);
        copies.push_back(copy);
    }
    for (auto& child : from.children()) to->AddChild(CopyNode(*child, map, copies));
    return to;
}

}  // namespace

std::unique_ptr<Node> CloneTree(const Node& original) {
    CloneMap map;
    std::vector<Component*> copies;
    auto root = CopyNode(original, map, copies);
    map.Seal();
    // Runs once the whole tree is mapped, so a component may refer to a node or component copied
    // after it.
    for (Component* c : copies) c->OnCloned(map);
    return root;
}

}  // namespace wm
