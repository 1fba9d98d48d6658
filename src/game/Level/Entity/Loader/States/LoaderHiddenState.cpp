/*
 * Hides the loader and waits for either a progress change or an area purchase to make it
 * purchasable. Entry makes no check of its own.
 */
#include "game/Level/Entity/Loader/States/LoaderHiddenState.h"

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderHiddenState::Initialize() {
    _loader->Spot().Hide();
    _gameManager->PROGRESS_CHANGED.Add({this, &LoaderHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Add({this, &LoaderHiddenState::OnAreaPurchased});
}

void LoaderHiddenState::Dispose() {
    _gameManager->PROGRESS_CHANGED.Remove({this, &LoaderHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &LoaderHiddenState::OnAreaPurchased});
}

void LoaderHiddenState::OnProgressChanged(int progress) {
    if (_loader->Spot().IsPurchasable(progress)) _loader->ReadyToPurchase();
}

void LoaderHiddenState::OnAreaPurchased(Area::AreaController* area) {
    // Compares with the model's area, not the controller's Area(), which is -1. For a loader of
    // area 2, buying area 3 changes nothing.
    if (area == nullptr || area->Config().Number != _loader->Model().Area) return;
    OnProgressChanged(_gameManager->Model.LoadProgress());
}

}  // namespace Game::Level::Entity::Loader::States
