#pragma once
// Named operations of component types, so data (animation events) can call code by name:
// Register<DeactiveMessageBox>("DeactiveBox", &DeactiveMessageBox::DeactiveBox) once at start-up,
// then Invoke(object, "DeactiveBox") calls it on every component of the object that offers it, in
// component order, like an animation event reaching every behaviour on its object.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace rl {

class Component;
class GameObject;

class OperationRegistry {
public:
    // Registering the same type and name again replaces the earlier entry.
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), std::type_index(typeid(T)), &Matches<T>, [method](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) {
                (t->*method)();
                return true;
            }
            return false;
        });
    }
    // A callable over the component type (for operations with arguments bound at registration).
    template <class T>
    static void Register(std::string name, std::function<void(T&)> fn) {
        Add(std::move(name), std::type_index(typeid(T)), &Matches<T>, [fn = std::move(fn)](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) {
                fn(*t);
                return true;
            }
            return false;
        });
    }

    // Calls the operation on the object's enabled components that offer it; how many ran.
    static int Invoke(GameObject* object, std::string_view name);
    // Whether some component of the object offers the operation.
    static bool Has(const GameObject* object, std::string_view name);

private:
    template <class T>
    static bool Matches(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    static void Add(std::string name, std::type_index type, bool (*matches)(const Component*),
                    std::function<bool(Component*)> invoker);
};

}  // namespace rl
