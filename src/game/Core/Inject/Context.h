#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injectable.h"

namespace Game::Core::Inject {

// Maps a type to the one object installed under it, in the order the types were first installed.
// Lookups are by exact type. A child context starts as a copy of its parent and is independent
// of it from then on.
class Context final : public IDisposable {
public:
    // A root context: holds only Context -> this.
    Context();
    // A child context: the parent's entries as they are now, with Context -> the child.
    explicit Context(Context& parent);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() override;

    // Installs each object under its concrete class, replacing what that class held. Called from a
    // constructor, the concrete class is the one whose constructor runs.
    template <class... T>
    void Install(T*... objects) {
        (Set(ConcreteType(objects), MostDerived(objects), Capabilities(objects)), ...);
    }

    // Installs the object under T (a base class, or its own class when called from a base
    // constructor).
    template <class T>
    void InstallByType(std::type_identity_t<T>* object) {
        Set(typeid(T), const_cast<std::remove_cv_t<T>*>(object), Capabilities(object));
    }

    // Installs the object under its concrete class and keeps it alive as long as this context.
    template <class T>
    T& InstallOwned(std::unique_ptr<T> object) {
        T* raw = object.get();
        std::unique_ptr<void, void (*)(void*)> holder(object.release(),
                                                      [](void* p) { delete static_cast<T*>(p); });
        _owned.push_back(std::move(holder));
        Install(raw);
        return *raw;
    }

    // Removes the entry of each object's concrete class, whatever object it holds.
    template <class... T>
    void Uninstall(T*... objects) {
        (Remove(ConcreteType(objects)), ...);
    }

    // The object installed under exactly T; throws std::out_of_range naming T when there is none.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Find(typeid(T)));
    }

    template <class T>
    bool Has() const {
        return IndexOf(typeid(T)) >= 0;
    }

    // Injects every installed object in the order of the entries, with the installed Injector.
    void ApplyInstall();

    // Disposes every installed disposable object except this context, in the order of the
    // entries, then removes all entries. Owned objects stay alive until the context is destroyed.
    void Dispose() override;

private:
    struct Capability {
        Injectable* injectable = nullptr;
        IDisposable* disposable = nullptr;
    };
    struct Entry {
        std::type_index type;
        void* object;  // points to an object of exactly `type`
        Capability capability;
    };

    template <class T>
    static std::type_index ConcreteType(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return typeid(*object);
        } else {
            return typeid(T);
        }
    }

    template <class T>
    static void* MostDerived(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return const_cast<void*>(dynamic_cast<const volatile void*>(object));
        } else {
            return const_cast<std::remove_cv_t<T>*>(object);
        }
    }

    template <class T>
    static Capability Capabilities(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            auto* mutableObject = const_cast<std::remove_cv_t<T>*>(object);
            return {dynamic_cast<Injectable*>(mutableObject), dynamic_cast<IDisposable*>(mutableObject)};
        } else {
            return {};
        }
    }

    void Set(std::type_index type, void* object, Capability capability);
    void Remove(std::type_index type);
    int IndexOf(std::type_index type) const;
    void* Find(std::type_index type) const;

    std::vector<Entry> _objectsMap;
    // Freed in reverse order of installation when the context is destroyed.
    std::vector<std::unique_ptr<void, void (*)(void*)>> _owned;
};

}  // namespace Game::Core::Inject
