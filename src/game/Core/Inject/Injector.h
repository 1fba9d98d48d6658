#pragma once

#include <type_traits>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injectable.h"

namespace Game::Core::Inject {

// Fills the injected fields of objects from one context, each by the exact type it declares.
class Injector final {
public:
    explicit Injector(Context& context) : _context(context) {}

    // Fills the fields of every class of the object, base classes first. Nothing happens for no
    // object or an object without injected fields. A missing type throws std::out_of_range; the
    // fields filled before it keep their values.
    template <class T>
    void Inject(T* value) {
        if (value == nullptr) return;
        if constexpr (std::is_base_of_v<Injectable, T>) {
            static_cast<Injectable*>(value)->InjectFields(*this);
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* injectable = dynamic_cast<Injectable*>(value)) injectable->InjectFields(*this);
        }
    }

    template <class T>
    T& Get() const {
        return _context.Get<T>();
    }

    // Used by BELLHOP_INJECT: fills the listed pointer fields of `self` in order.
    template <class C, class... Fields>
    void Fill(C* self, Fields... fields) {
        (FillField(self, fields), ...);
    }

private:
    template <class C, class F, class Owner>
    void FillField(C* self, F* Owner::*field) {
        self->*field = &_context.Get<std::remove_cv_t<F>>();
    }

    Context& _context;
};

}  // namespace Game::Core::Inject
