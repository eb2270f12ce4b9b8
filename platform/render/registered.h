#pragma once
// Base of a component class whose live instances the renderer walks every frame (cameras):
// constructing or copying links an instance into its class's list, destroying unlinks it.
#include <cstddef>
#include <vector>

#include "platform/core/component.h"

namespace rl {

template <class T, class Base = Component>
class Registered : public Base {
public:
    Registered() { Link(); }
    Registered(const Registered& other) : Base(other) { Link(); }
    ~Registered() override {
        auto& list = List();
        Registered* last = list.back();
        list[index_] = last;
        last->index_ = index_;
        list.pop_back();
    }

    static size_t count() { return List().size(); }
    // Valid for i < count(); the order changes when instances die.
    static T* at(size_t i) { return static_cast<T*>(List()[i]); }

private:
    static std::vector<Registered*>& List() {
        static auto* list = new std::vector<Registered*>();  // outlives every instance, even at exit
        return *list;
    }
    void Link() {
        index_ = List().size();
        List().push_back(this);
    }
    size_t index_ = 0;
};

}  // namespace rl
