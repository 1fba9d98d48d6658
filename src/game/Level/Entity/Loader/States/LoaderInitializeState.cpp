/*
 * Chooses the loader's first state and leaves it at once.
 */
#include "game/Level/Entity/Loader/States/LoaderInitializeState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderInitializeState::Initialize() {
    // The switches below dispose this state; the loader outlives it.
    LoaderController* loader = _loader;
    auto& spot = loader->Spot();
    if (loader->Model().IsPurchased && spot.IsAreaPurchased()) {
        loader->Idle();
        // Also fired for a loader restored as purchased. It follows Idle so that an order given by
        // a listener is not overridden by the idle state.
        loader->FireStaffPurchased();
    } else if (spot.IsPurchasable(_gameManager->Model.LoadProgress())) {
        loader->ReadyToPurchase();
    } else {
        loader->Hidden();
    }
}

}  // namespace Game::Level::Entity::Loader::States
