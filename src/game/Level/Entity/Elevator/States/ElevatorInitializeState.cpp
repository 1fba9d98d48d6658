/*
 * Chooses the elevator's starting state from the build's scene count, the saved purchase, its area
 * and the hotel level, and switches to it from within Initialize. The order of the checks matters:
 * a missing next scene wins even over a saved purchase.
 */
#include "game/Level/Entity/Elevator/States/ElevatorInitializeState.h"

#include <memory>
#include <string>

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/States/ElevatorHiddenState.h"
#include "game/Level/Entity/Elevator/States/ElevatorNoHotelSceneState.h"
#include "game/Level/Entity/Elevator/States/ElevatorPurchasedState.h"
#include "game/Level/Entity/Elevator/States/ElevatorReadyToPurchaseState.h"
#include "game/Level/Entity/Elevator/States/ElevatorWaitForLevelState.h"
#include "game/Logger/Log.h"

namespace Game::Level::Entity::Elevator::States {

void ElevatorInitializeState::Initialize() {
    const auto& model = _elevator->Model();
    _area = _gameManager->FindArea(model.Area);
    // Scene indices start at 0, so with 3 scenes hotel 1 leads to scene 2, while hotel 2 would
    // need scene 3 and has none.
    if (model.NextHotel >= _elevator->ScenesInBuild()) {
        Logger::Log::Warning("Warning. Hotel Scene Index " + std::to_string(model.NextHotel) +
                             " not found in Build Settings");
        _elevator->SwitchToState(std::make_unique<ElevatorNoHotelSceneState>());
    } else if (model.IsPurchased) {
        _elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>());
    } else if (_area != nullptr && _area->Model().IsPurchased) {
        if (_gameManager->Model.LoadLvl() >= model.TargetPurchaseValue)
            _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
        else
            _elevator->SwitchToState(std::make_unique<ElevatorWaitForLevelState>());
    } else {
        // Also taken when the elevator's area was not found.
        _elevator->SwitchToState(std::make_unique<ElevatorHiddenState>());
    }
}

}  // namespace Game::Level::Entity::Elevator::States
