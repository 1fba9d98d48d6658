/*
 * Reads the saved data once and leaves at once: each path through Initialize ends in a switch to
 * another state, so nothing is subscribed and Dispose has nothing to undo.
 */
#include "game/Level/Entity/Room/States/RoomInitializeState.h"

#include <memory>

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomAvailableState.h"
#include "game/Level/Entity/Room/States/RoomHiddenState.h"
#include "game/Level/Entity/Room/States/RoomReadyToPurchaseState.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

void RoomInitializeState::Initialize() {
    const auto& model = _room->Model();
    const auto& saved = _gameManager->Model;
    // A room of an area the hotel does not have stays hidden (the search logs it).
    const Area::AreaController* area = _gameManager->FindArea(model.Area);
    const bool isAreaPurchased = area != nullptr && area->Model().IsPurchased;
    // A bought room works only in a bought area. If the area is missing or unbought, the room goes
    // on to the purchase test with isAreaPurchased false.
    if (model.IsPurchased && isAreaPurchased) {
        // The used flag alone decides here. No branch leads to RoomOccupiedState, so a stay is not
        // resumed after a load: the room starts dirty or free.
        if (saved.LoadPlaceIsUsed(model.ID))
            _room->SwitchToState(std::make_unique<RoomUsedState>());
        else
            _room->SwitchToState(std::make_unique<RoomAvailableState>());
    } else if (Core::EntityUpdatableController::IsPurchasable(isAreaPurchased, saved.LoadProgress(),
                                                              model.TargetPurchaseValue)) {
        _room->SwitchToState(std::make_unique<RoomReadyToPurchaseState>());
    } else {
        _room->SwitchToState(std::make_unique<RoomHiddenState>());
    }
}

}  // namespace Game::Level::Entity::Room::States
