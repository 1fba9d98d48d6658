#include "game/Level/Entity/Toilet/States/ToiletReadyToPurchaseState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Entity/Toilet/States/ToiletPurchasedState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/PlayerController.h"

namespace Game::Level::Entity::Toilet::States {

void ToiletReadyToPurchaseState::Initialize() {
    auto& spot = _toilet->ItemBuyUpdate();
    // Open, so that the player's stay puts the spot back into the registry on leaving.
    spot.Model().Duration = 1.0f;
    auto& view = _toilet->View();
    if (auto* hud = view.HudView()) {
        hud->Owner().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    OnLvlChanged(_gameManager->Model.LoadLvl());
    spot.PLAYER_ON_ITEM.Add({this, &ToiletReadyToPurchaseState::PlayerOnItem});
    _gameManager->AddItem(&spot);
    _gameManager->LEVEL_CHANGED.Add({this, &ToiletReadyToPurchaseState::OnLvlChanged});
}

void ToiletReadyToPurchaseState::Dispose() {
    auto& spot = _toilet->ItemBuyUpdate();
    spot.PLAYER_ON_ITEM.Remove({this, &ToiletReadyToPurchaseState::PlayerOnItem});
    _gameManager->RemoveItem(&spot);
    _gameManager->LEVEL_CHANGED.Remove({this, &ToiletReadyToPurchaseState::OnLvlChanged});
}

void ToiletReadyToPurchaseState::OnLvlChanged(int lvl) {
    _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletReadyToPurchaseState::PlayerOnItem(Core::ItemController* item) {
    auto& model = _toilet->Model();
    auto& view = _toilet->View();
    const glm::vec3 signPosition =
        view.HudView() ? view.HudView()->GetTransform().Position() : view.GetTransform().Position();
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PricePurchase, signPosition)) return;
    if (model.PricePurchase > 0) return;

    Core::EntityPayment::CompletePurchase(*_gameManager, model, _toilet->ItemBuyUpdate());
    FocusCamera();
    const glm::vec3 from =
        _gameManager->Player ? _gameManager->Player->Transform()->Position() : item->Transform()->Position();
    _gameManager->FireAddGameProgress(from, model.PurchaseProgressReward);
    // This state is disposed by the switch; what follows uses only locals. Unlike a room, the
    // player walks on.
    auto* gameManager = _gameManager;
    _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
    gameManager->FireTryShowInterstitial();
}

void ToiletReadyToPurchaseState::FocusCamera() {
    if (_gameView == nullptr || !_gameView->_cameraController) return;
    auto* camera = _gameView->_cameraController->GetComponent<Camera::CameraController>();
    if (camera == nullptr) return;
    camera->SetTarget(_toilet->Transform());
    camera->ZoomIn(true);
}

}  // namespace Game::Level::Entity::Toilet::States
