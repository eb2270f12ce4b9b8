#pragma once
// Behaviour attached to a GameObject. The engine calls the virtual hooks; public fields with
// default member initialisers are the component's configuration. Derive through Behaviour<T>
// so that templates can be copied.
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace rl {

class GameObject;
class Transform;
class Collider;

// One contact point of a collision, in world space.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
};

// What a collision callback receives about the other side.
struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // our collider that touched
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

// Remaps references inside a copied tree to their copies; references outside stay as they are.
class RefRemapper {
public:
    template <class T>
    void operator()(Handle<T>& h) const {
        if (Object* o = h.get())
            if (Object* n = Map(o)) h = Handle<T>(static_cast<T*>(n));
    }
    template <class T>
    void operator()(std::vector<Handle<T>>& v) const {
        for (auto& h : v) (*this)(h);
    }
    Object* Map(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
    std::unordered_map<const Object*, Object*> map;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Engine hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}

    // Copying support for Instantiate.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lists every Handle field that may point inside the object's own tree.
    virtual void RemapRefs(const RefRemapper& remap) {}

    // Delayed calls by fixed name, on scaled time. They die with the component.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Routines run until done, stopped, their component destroyed or its object deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    size_t worldIndex_ = static_cast<size_t>(-1);
};

// Base for concrete components: supplies Clone through the copy constructor.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Scene-graph operations on the current world.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
template <class T>
T* Instantiate(const T* original, GameObject* parent = nullptr);
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

}  // namespace rl

#include "platform/core/game_object.h"

namespace rl {
// Copies the component's whole object tree and returns the copy of the component.
template <class T>
T* Instantiate(const T* original, GameObject* parent) {
    if (!original) return nullptr;
    const GameObject* src = original->gameObject();
    GameObject* copy = Instantiate(src, parent);
    if (!copy) return nullptr;
    for (size_t i = 0; i < src->componentCount(); ++i)
        if (src->component(i) == original) return static_cast<T*>(copy->component(i));
    return nullptr;
}
}  // namespace rl
