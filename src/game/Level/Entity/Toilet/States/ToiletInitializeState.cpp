/*
 * Chooses the block's starting state from the saved purchase flag, the area's flag and the saved
 * progress, then switches at once. It subscribes to nothing, so the empty Dispose it inherits is
 * enough.
 */
#include "game/Level/Entity/Toilet/States/ToiletInitializeState.h"

#include <memory>

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Toilet/States/ToiletHiddenState.h"
#include "game/Level/Entity/Toilet/States/ToiletPurchasedState.h"
#include "game/Level/Entity/Toilet/States/ToiletReadyToPurchaseState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"

namespace Game::Level::Entity::Toilet::States {

void ToiletInitializeState::Initialize() {
    const auto& model = _toilet->Model();
    // A block of an area the hotel does not have stays hidden (the search logs it).
    const Area::AreaController* area = _gameManager->FindArea(model.Area);
    const bool isAreaPurchased = area != nullptr && area->Model().IsPurchased;
    // The purchase flag is tested first, or a bought block could be put up for sale again. The
    // flag alone is not enough: the area must be bought too.
    if (model.IsPurchased && isAreaPurchased)
        _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
    else if (Core::EntityUpdatableController::IsPurchasable(
                 isAreaPurchased, _gameManager->Model.LoadProgress(), model.TargetPurchaseValue))
        _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
    else
        _toilet->SwitchToState(std::make_unique<ToiletHiddenState>());
}

}  // namespace Game::Level::Entity::Toilet::States
