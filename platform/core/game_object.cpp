/*
 * Keeps the object tree and its cached active state. A parent owns its children through
 * unique_ptr, while roots are handed to the World, so creating or moving an object is a transfer
 * of ownership. activeInHierarchy_ combines an object's own flag with its parent's state;
 * RefreshActive pushes changes down the tree and tells the World about the affected components.
 */
#include "platform/core/game_object.h"

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"

namespace rl {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() {
    // Components go before children so none of them sees a half-torn tree.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // The constructor is private, so make_unique could not call it.
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    World& w = World::Get();
    if (parent) {
        raw->parent_ = parent;
        raw->sceneId_ = parent->sceneId_;
        // Under an inactive parent the new object starts inactive in the hierarchy although its
        // own activeSelf_ is true.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        raw->sceneId_ = w.activeSceneId();
        raw->activeInHierarchy_ = true;
        w.AdoptRoot(std::move(obj));
    }
    return raw;
}

std::string_view GameObject::layerName() const { return Layers::Name(layer_); }
void GameObject::SetLayerName(std::string_view n) {
    const int l = Layers::NameToLayer(n);
    if (l >= 0) layer_ = l;
}

// Owner and storage are set before the World is told, because activation can run hooks that use
// gameObject() or look up sibling components.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    World& w = World::Get();
    w.RegisterComponent(raw);
    if (activeInHierarchy_) w.ActivateComponent(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Below an inactive parent this changes only the object's own flag: the combined state stays
    // false and RefreshActive returns early.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children depend on this object only through the combined state, so if it is unchanged the
    // whole subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& w = World::Get();
    // Callbacks may reshape the tree, so walk by index and re-check bounds.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            w.ActivateComponent(c);
        } else {
            w.DeactivateComponent(c);
            // Routines end when the object is deactivated; SetEnabled(false) makes no such call.
            w.StopRoutinesOf(c);
        }
        if (activeInHierarchy_ != now) return;  // a callback flipped us back; that call finished the job
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose has to be read while the old parent is still linked, since it depends on the
    // ancestors.
    const glm::vec3 wp = transform_.position();
    const glm::quat wr = transform_.rotation();
    const glm::vec3 ws = transform_.lossyScale();

    World& w = World::Get();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == this) {
                // Ownership is taken out before the erase; erasing a slot that still owned this
                // object would delete it in the middle of the call.
                self = std::move(*it);
                sib.erase(it);
                break;
            }
    } else {
        self = w.ReleaseRoot(this);
    }
    if (!self) return;
    parent_ = newParent;
    if (newParent) {
        sceneId_ = newParent->sceneId_;
        newParent->children_.push_back(std::move(self));
    } else {
        w.AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(wp);
        transform_.SetRotation(wr);
        const glm::vec3 ps = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        // Local scale is the world scale divided by the parent's: a world scale of 2 under a
        // parent of scale 4 gives 0.5.
        transform_.localScale = ws / ps;
    }
    // Runs last, so callbacks see the new parent and the final pose.
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

// A root gives 0, the same as a first child.
int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

// A child's subtree is searched before its next sibling. With children A and X, where A also holds
// an X, the X inside A is returned.
GameObject* GameObject::FindDescendant(std::string_view n) const {
    for (const auto& ch : children_) {
        if (ch->name == n) return ch.get();
        if (GameObject* g = ch->FindDescendant(n)) return g;
    }
    return nullptr;
}

// For "a/b" the first pass steps to child "a" and leaves "b" for the second. Each step takes the
// first child of that name and never backtracks, so a later twin is not tried. An empty path
// returns this object.
GameObject* GameObject::FindChildPath(std::string_view p) const {
    const GameObject* cur = this;
    while (!p.empty() && cur) {
        const size_t slash = p.find('/');
        const std::string_view part = p.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_)
            if (ch->name == part) {
                next = ch.get();
                break;
            }
        cur = next;
        p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

// Marks the whole subtree, which makes isActiveAndEnabled false for its components even while the
// objects are still active.
void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& ch : children_) ch->MarkDestroying();
}

}  // namespace rl
