/*
 * Forwards timers, routines and activation from a component to the World, passing the component
 * itself along, so little more than the owner and a few flags is kept here. The free functions at
 * the end work on the same current World.
 */
#include "platform/core/component.h"

#include "platform/core/world.h"

namespace rl {

// Only the enabled flag is copied. Owner, lifecycle flags and world index start at their defaults,
// so a copy is unattached until AttachComponent takes it.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    if (World* w = World::TryGet()) w->UnregisterComponent(this);
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->isDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored; under an inactive owner no callback is due, and RefreshActive
    // passes the component on when the object becomes active.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    World& w = World::Get();
    if (enabled)
        w.ActivateComponent(this);
    else
        w.DeactivateComponent(this);
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    World::Get().AddInvoke(this, name, delay, -1.0, std::move(fn));
}
void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    World::Get().AddInvoke(this, name, delay, period, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) {
    // An empty name is what the overload below passes to cancel everything, so it is ignored here.
    if (!name.empty()) World::Get().CancelInvoke(this, name);
}
void Component::CancelInvoke() { World::Get().CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view name) const { return World::Get().IsInvoking(this, name); }

RoutineId Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    return World::Get().Instantiate(original, parent);
}
void Destroy(GameObject* object, float delay) { World::Get().Destroy(object, delay); }
void Destroy(Component* component) { World::Get().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) {
    // The flag counts on roots only, so a child marks its topmost ancestor.
    if (!object) return;
    while (object->parent()) object = object->parent();
    object->dontDestroyOnLoad = true;
}

}  // namespace rl
