/*
 * Ties a borrowed view to its own injection context, walking model and state machine, so that
 * states switched in later can receive this unit.
 */
#include "game/Level/Units/UnitController.h"

#include <stdexcept>

#include "game/Config/GameConfig.h"

namespace Game::Level::Units {

namespace {

UnitView* RequireView(UnitView* view) {
    if (view == nullptr) throw std::invalid_argument("a unit needs a view");
    return view;
}

}  // namespace

UnitController::UnitController(UnitView* view, int index, Game::Core::Inject::Context& context)
    : _view(RequireView(view)),
      _context(context),
      _injector(_context),
      _model(context.Get<Config::GameConfig>().CustomerWalkSpeed,
             context.Get<Config::GameConfig>().PlayerRotationSpeed) {
    _view->Index = index;
    // The unit goes into its own context member, not the caller's, and does so before the state
    // manager is injected.
    _context.Install(this, &_injector);
    _stateManager.IsSendLogs = false;
    _injector.Inject(&_stateManager);
    // The agent gets the speed once here; a later change to the model's WalkSpeed needs another
    // SetSpeed call.
    _view->SetSpeed(_model.WalkSpeed);
}

void UnitController::SwitchToState(std::unique_ptr<States::UnitState> state) {
    _stateManager.SwitchToState(std::move(state));
}

void UnitController::Dispose() {
    _stateManager.Dispose();
}

}  // namespace Game::Level::Units
