/*
 * Keeps an unhired cleaner hidden until Spot().IsPurchasable() accepts the hotel's progress.
 * Entering tests nothing: the check waits for PROGRESS_CHANGED or for the purchase of the
 * cleaner's own area, and success moves on to CleanerReadyToPurchaseState.
 */
#include "game/Level/Entity/Cleaner/States/CleanerHiddenState.h"

#include <memory>

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerReadyToPurchaseState.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerHiddenState::Initialize() {
    _cleaner->Spot().Hide();
    _gameManager->PROGRESS_CHANGED.Add({this, &CleanerHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Add({this, &CleanerHiddenState::OnAreaPurchased});
}

void CleanerHiddenState::Dispose() {
    _gameManager->PROGRESS_CHANGED.Remove({this, &CleanerHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &CleanerHiddenState::OnAreaPurchased});
}

void CleanerHiddenState::OnProgressChanged(int progress) {
    if (_cleaner->Spot().IsPurchasable(progress))
        _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
}

void CleanerHiddenState::OnAreaPurchased(Area::AreaController* area) {
    // Purchases of other areas are ignored. No progress value comes with the event, so the stored
    // one goes through the same test.
    if (area == nullptr || area->Config().Number != _cleaner->Model().Area) return;
    OnProgressChanged(_gameManager->Model.LoadProgress());
}

}  // namespace Game::Level::Entity::Cleaner::States
