#pragma once
// Base of everything that can die (game objects, components) and the generation-checked
// handle that reads as empty once its target is gone.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace rl {

class Object {
public:
    virtual ~Object();
    Object(const Object&);  // a copy is a new object with its own slot
    Object& operator=(const Object&) { return *this; }

    uint32_t slot() const { return slot_; }
    uint64_t generation() const { return generation_; }

    // Resolves a slot/generation pair; nullptr once the object has been freed.
    static Object* Resolve(uint32_t slot, uint64_t generation);

protected:
    Object();

private:
    uint32_t slot_;
    uint64_t generation_;
};

// Weak reference to an Object-derived T. Copyable, cheap, never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {
        if (p) {
            slot_ = static_cast<const Object*>(p)->slot();
            generation_ = static_cast<const Object*>(p)->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = 0; generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace rl
