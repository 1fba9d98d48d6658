#pragma once

#include "engine/Core/Signal.h"

namespace Game::Core::Observer {

// Listener lists of zero to four arguments; the add, remove and invoke rules live in the
// engine's Signal so the engine's own notices behave the same way.
template <class... Args>
using OneListener = Engine::Core::Signal<Args...>;

template <class... Args>
using Handler = Engine::Core::Delegate<void(Args...)>;

}  // namespace Game::Core::Observer
