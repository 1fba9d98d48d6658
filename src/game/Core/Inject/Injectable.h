#pragma once

namespace Game::Core::Inject {

class Injector;

// An object with injected fields. Classes do not override InjectFields by hand: they list their
// fields with BELLHOP_INJECT (game/Core/Inject/Inject.h) next to the field declarations.
class Injectable {
public:
    virtual ~Injectable() = default;

    // Fills the injected fields of every class of the object, base classes first.
    virtual void InjectFields(Injector& /*injector*/) {}
};

}  // namespace Game::Core::Inject
