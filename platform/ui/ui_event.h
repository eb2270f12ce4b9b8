#pragma once
// A list of callbacks a widget fires (a click, a changed value). A listener may be bound to a
// target component: it then receives the target, is skipped once the target is gone, and a copy
// made by Instantiate calls the copied target when the target lives inside the copied tree
// (targets outside it stay shared). Capture no object pointers in the callable itself; use the
// target argument so copies stay correct.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace rl {

template <class... Args>
class UiEvent {
public:
    using BoundFn = std::function<void(Component* target, Args... args)>;

    // `fn` is called with the live target; nothing happens once the target is destroyed.
    void AddListener(Component* target, BoundFn fn) { listeners_.push_back({true, Handle<Component>(target), std::move(fn), {}}); }

    // A typed target with a callable taking (T*, Args...) or just (T*).
    template <class T, class F>
        requires(std::is_base_of_v<Component, T> && !std::is_same_v<T, Component> &&
                 (std::is_invocable_v<F, T*, Args...> || std::is_invocable_v<F, T*>))
    void AddListener(T* target, F f) {
        AddListener(static_cast<Component*>(target), [f = std::move(f)](Component* c, Args... a) {
            // std::invoke so a member operation of a base class of T works too.
            if constexpr (std::is_invocable_v<F, T*, Args...>)
                std::invoke(f, static_cast<T*>(c), a...);
            else
                std::invoke(f, static_cast<T*>(c));
        });
    }
    // A member operation of the target, e.g. AddListener(page, &PageMainGame::ButtonShopClick).
    template <class T>
        requires std::is_base_of_v<Component, T>
    void AddListener(T* target, void (T::*method)()) {
        AddListener(static_cast<Component*>(target), [method](Component* c, Args...) { (static_cast<T*>(c)->*method)(); });
    }
    template <class T>
        requires(std::is_base_of_v<Component, T> && sizeof...(Args) > 0)
    void AddListener(T* target, void (T::*method)(Args...)) {
        AddListener(static_cast<Component*>(target),
                    [method](Component* c, Args... a) { (static_cast<T*>(c)->*method)(a...); });
    }
    // An unbound listener: called for as long as the event exists, copied unchanged.
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back({false, {}, {}, std::move(fn)}); }

    void RemoveListeners(const Component* target) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.bound && l.target.get() == target; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Listeners added or removed by a listener take effect from the next call.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (!l.bound) {
                if (l.free) l.free(args...);
            } else if (Component* c = l.target.get()) {
                if (l.fn) l.fn(c, args...);
            }
        }
    }

    // For the owning component's RemapRefs.
    void RemapRefs(const RefRemapper& remap) {
        for (Listener& l : listeners_) remap(l.target);
    }

private:
    struct Listener {
        bool bound;
        Handle<Component> target;
        BoundFn fn;
        std::function<void(Args...)> free;
    };
    std::vector<Listener> listeners_;
};

}  // namespace rl
