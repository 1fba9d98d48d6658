#pragma once

#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injectable.h"

namespace Game::Modules {

// A level module: made by the play state for one hotel, injected, initialized, and disposed when
// the hotel is left. Module<> is the base every module shares; Module<TView> adds the view the
// module drives.
template <class TView = void>
class Module;

template <>
class Module<void> : public Core::Inject::IDisposable, public Core::Inject::Injectable {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

template <class TView>
class Module : public Module<> {
public:
    explicit Module(TView* view) : _view(view) {}

protected:
    TView* _view;
};

}  // namespace Game::Modules
