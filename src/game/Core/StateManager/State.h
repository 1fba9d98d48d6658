#pragma once

#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injectable.h"

namespace Game::Core::StateManager {

// One state of a state machine. A state is injected each time it becomes current, then
// initialized; it is disposed when the machine leaves it, and may become current again later.
class State : public Inject::IDisposable, public Inject::Injectable {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

}  // namespace Game::Core::StateManager
