#include "game/Level/Entity/Utility/States/UtilityState.h"

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Utility/UtilityController.h"

namespace Game::Level::Entity::Utility::States {

bool UtilityState::IsPurchasable(int progress) const {
    const auto& model = _utility->Model();
    // An area number the hotel does not have keeps the store hidden (the search logs it).
    const Area::AreaController* area = _gameManager->FindArea(model.Area);
    const bool isAreaPurchased = area != nullptr && area->Model().IsPurchased;
    return Core::EntityUpdatableController::IsPurchasable(isAreaPurchased, progress,
                                                          model.TargetPurchaseValue);
}

}  // namespace Game::Level::Entity::Utility::States
