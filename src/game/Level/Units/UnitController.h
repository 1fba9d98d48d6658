#pragma once

#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Units/States/UnitState.h"
#include "game/Level/Units/UnitModel.h"
#include "game/Level/Units/UnitView.h"

namespace Game::Level::Units {

// A guest or a receptionist: a walking character driven by a small state machine. It starts in no
// state; the reception module places it.
class UnitController {
public:
    // Stores `index` (the look's pool) in the view. The view is borrowed and must outlive the
    // controller's states.
    UnitController(UnitView* view, int index, Game::Core::Inject::Context& context);
    virtual ~UnitController() = default;
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    void SwitchToState(std::unique_ptr<States::UnitState> state);
    States::UnitState* CurrentState() const { return _stateManager.Current(); }

    // Ends the current state and its subscriptions.
    virtual void Dispose();

    UnitView& View() const { return *_view; }
    UnitModel& Model() { return _model; }
    const UnitModel& Model() const { return _model; }

    // Raised when the guest has walked out of the hotel.
    Game::Core::Observer::OneListener<UnitController*> ON_REMOVE;
    // The area of the guest's room; -1 once it walks out.
    int Area = 0;

private:
    UnitView* _view;
    Game::Core::Inject::Context _context;
    Game::Core::Inject::Injector _injector;
    Game::Core::StateManager::StateManager<States::UnitState> _stateManager;
    UnitModel _model;
};

}  // namespace Game::Level::Units
