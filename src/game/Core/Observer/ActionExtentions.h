#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Game::Core::Observer {

// Calls an optional callback: an empty one is skipped. Works with engine delegates,
// std::function, function pointers and lambdas. The forms that end with an exception action pass
// an exception raised by the callback to it instead of letting it through; they take delegates
// and std::function callbacks of zero to three arguments.
struct ActionExtentions {
    using ExceptionAction = std::function<void(const std::exception&)>;

    template <class F, class... A>
    requires std::is_invocable_v<const F&, A...>
    static void SafeInvoke(const F& callback, A&&... args) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(callback)) return;
        }
        std::invoke(callback, std::forward<A>(args)...);
    }

    template <template <class> class Fn>
    static void SafeInvoke(const Fn<void()>& callback, const ExceptionAction& exceptionAction) {
        Guarded(
            static_cast<bool>(callback), [&] { callback(); }, exceptionAction);
    }

    template <template <class> class Fn, class A1>
    static void SafeInvoke(const Fn<void(A1)>& callback, std::type_identity_t<A1> a1,
                           const ExceptionAction& exceptionAction) {
        Guarded(
            static_cast<bool>(callback), [&] { callback(std::forward<A1>(a1)); }, exceptionAction);
    }

    template <template <class> class Fn, class A1, class A2>
    static void SafeInvoke(const Fn<void(A1, A2)>& callback, std::type_identity_t<A1> a1,
                           std::type_identity_t<A2> a2, const ExceptionAction& exceptionAction) {
        Guarded(
            static_cast<bool>(callback), [&] { callback(std::forward<A1>(a1), std::forward<A2>(a2)); },
            exceptionAction);
    }

    template <template <class> class Fn, class A1, class A2, class A3>
    static void SafeInvoke(const Fn<void(A1, A2, A3)>& callback, std::type_identity_t<A1> a1,
                           std::type_identity_t<A2> a2, std::type_identity_t<A3> a3,
                           const ExceptionAction& exceptionAction) {
        Guarded(
            static_cast<bool>(callback),
            [&] { callback(std::forward<A1>(a1), std::forward<A2>(a2), std::forward<A3>(a3)); },
            exceptionAction);
    }

private:
    template <class Call>
    static void Guarded(bool present, const Call& call, const ExceptionAction& exceptionAction) {
        if (!exceptionAction) throw std::invalid_argument("SafeInvoke needs an exception action");
        if (!present) return;
        try {
            call();
        } catch (const std::exception& exception) {
            exceptionAction(exception);
        } catch (...) {
            exceptionAction(std::runtime_error("callback raised an exception of unknown type"));
        }
    }
};

}  // namespace Game::Core::Observer
