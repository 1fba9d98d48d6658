#pragma once

namespace Game::Core::Inject {

// Undoes what an object set up in the game (subscriptions, installed objects, shown screens).
// Separate from destruction, which only frees memory: a disposed object may be initialized again.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Game::Core::Inject
