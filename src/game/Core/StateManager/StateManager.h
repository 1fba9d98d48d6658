#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/TypeName.h"
#include "game/Logger/Log.h"

namespace Game::Core::StateManager {

// Holds one current state of type T. The old state is disposed before the new one is injected
// and initialized.
//
// States given by instance are owned by the manager while they are current. A state left by a
// switch is kept alive until the next switch begins (or the manager is destroyed): its own
// Initialize or tick handler may be the caller of that switch and still be running.
template <class T>
class StateManager : public Inject::IDisposable, public Inject::Injectable {
    static_assert(std::is_base_of_v<State, T>, "StateManager holds State types");

public:
    StateManager() = default;
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;
    ~StateManager() override = default;

    // Raised after every switch with the state current at that moment.
    Observer::OneListener<T*>& CHANGE_STATE = _onChangeState;

    bool IsSendLogs = true;

    virtual T* Current() const { return _state; }

    // Injects the given state and makes it current.
    void SwitchToState(std::unique_ptr<T> state) {
        if (!state) throw std::invalid_argument("SwitchToState needs a state");
        SwitchScope scope(*this);
        RequireInjector().Inject(state.get());
        Retire(std::move(_instanceState));
        _instanceState = std::move(state);
        SetCurrent(_instanceState.get());
    }

    // Makes the one instance of S current, making it on first use; it is injected at every switch
    // so that its fields follow the context.
    template <class S>
    requires std::derived_from<S, T> && std::is_default_constructible_v<S>
    void SwitchToState() {
        SwitchScope scope(*this);
        auto it = _statesMap.find(std::type_index(typeid(S)));
        if (it == _statesMap.end())
            it = _statesMap.emplace(std::type_index(typeid(S)), std::make_unique<S>()).first;
        T* state = it->second.get();
        RequireInjector().Inject(state);
        Retire(std::move(_instanceState));
        SetCurrent(state);
    }

    // Disposes the current state and forgets every state. CHANGE_STATE keeps its handlers.
    void Dispose() override {
        if (_state != nullptr) _state->Dispose();
        _state = nullptr;
        Retire(std::move(_instanceState));
        for (auto& entry : _statesMap) Retire(std::move(entry.second));
        _statesMap.clear();
    }

protected:
    // The state switch: dispose the old state, make `state` current, initialize it. A state whose
    // Initialize switches again has been disposed by the time its own switch reports, and both
    // reports name the newest state.
    virtual void SetCurrent(T* state) {
        if (_state != nullptr) _state->Dispose();
        _state = state;
        if (IsSendLogs) Logger::Log::Info("Change state " + TypeName(typeid(*state)));
        state->Initialize();
        _onChangeState.Invoke(_state);
    }

private:
    // Frees the states left by earlier switches when an outermost switch begins.
    class SwitchScope {
    public:
        explicit SwitchScope(StateManager& manager) : _manager(manager) {
            if (_manager._switchDepth++ == 0) _manager._retired.clear();
        }
        SwitchScope(const SwitchScope&) = delete;
        SwitchScope& operator=(const SwitchScope&) = delete;
        ~SwitchScope() { --_manager._switchDepth; }

    private:
        StateManager& _manager;
    };

    Inject::Injector& RequireInjector() const {
        if (_injector == nullptr)
            throw std::logic_error("state manager " + TypeName(typeid(*this)) + " has no injector");
        return *_injector;
    }

    void Retire(std::unique_ptr<T> state) {
        if (state) _retired.push_back(std::move(state));
    }

    Observer::OneListener<T*> _onChangeState;
    Inject::Injector* _injector = nullptr;
    BELLHOP_INJECT(Inject::Injectable, &StateManager::_injector)

    std::unordered_map<std::type_index, std::unique_ptr<T>> _statesMap;
    T* _state = nullptr;
    // The current state when it was given by instance.
    std::unique_ptr<T> _instanceState;
    std::vector<std::unique_ptr<T>> _retired;
    int _switchDepth = 0;
};

}  // namespace Game::Core::StateManager
