#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Core {

template <class Signature>
class Delegate;

// A callable that can be compared: two delegates bound from the same object and the same member
// function are equal, so a handler can be removed with a delegate made again the same way.
// Delegates made from a functor compare equal only to copies of themselves.
template <class R, class... Args>
class Delegate<R(Args...)> {
    struct Probe {
        void Method();
    };
    static constexpr std::size_t kMethodSize = sizeof(void (Probe::*)());

public:
    Delegate() = default;

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(T* object, Method method) : object_(object), thunk_(&CallMember<T, Method>) {
        static_assert(sizeof(Method) <= kMethodSize, "member function pointer too large");
        std::memcpy(method_, &method, sizeof(Method));
    }

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& functor)  // NOLINT(google-explicit-constructor)
        : functor_(std::make_shared<std::function<R(Args...)>>(std::forward<F>(functor))),
          thunk_(&CallFunctor) {
        object_ = functor_.get();
    }

    explicit operator bool() const { return thunk_ != nullptr; }

    R operator()(Args... args) const { return thunk_(object_, method_, std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        return object_ == other.object_ && thunk_ == other.thunk_ &&
               std::memcmp(method_, other.method_, kMethodSize) == 0;
    }

    const void* Target() const { return object_; }

private:
    using Thunk = R (*)(void*, const unsigned char*, Args...);

    // Once inlined, GCC also follows the virtual-call branch of a member pointer into small
    // non-virtual classes and reports a vtable read that never happens.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    template <class T, class Method>
    static R CallMember(void* object, const unsigned char* storage, Args... args) {
        Method method;
        std::memcpy(&method, storage, sizeof(Method));
        return (static_cast<T*>(object)->*method)(std::forward<Args>(args)...);
    }
#pragma GCC diagnostic pop

    static R CallFunctor(void* object, const unsigned char*, Args... args) {
        return (*static_cast<std::function<R(Args...)>*>(object))(std::forward<Args>(args)...);
    }

    void* object_ = nullptr;
    std::shared_ptr<std::function<R(Args...)>> functor_;
    Thunk thunk_ = nullptr;
    alignas(void*) unsigned char method_[kMethodSize] = {};
};

}  // namespace Engine::Core
