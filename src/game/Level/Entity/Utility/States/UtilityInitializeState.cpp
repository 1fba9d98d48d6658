/*
 * Sends the store to its purchased or hidden state as soon as it is entered, judging by the saved
 * progress.
 */
#include "game/Level/Entity/Utility/States/UtilityInitializeState.h"

#include <memory>

#include "game/Level/Entity/Utility/States/UtilityHiddenState.h"
#include "game/Level/Entity/Utility/States/UtilityPurchasedState.h"
#include "game/Level/Entity/Utility/UtilityController.h"

namespace Game::Level::Entity::Utility::States {

void UtilityInitializeState::Initialize() {
    // This is the test UtilityHiddenState repeats on later events, so loading and playing agree on
    // when the store appears.
    if (IsPurchasable(_gameManager->Model.LoadProgress()))
        _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
    else
        _utility->SwitchToState(std::make_unique<UtilityHiddenState>());
}

}  // namespace Game::Level::Entity::Utility::States
