#include "game/Level/Entity/Room/States/RoomReadyToPurchaseState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomAvailableState.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Entity::Room::States {

void RoomReadyToPurchaseState::Initialize() {
    auto& spot = _room->ItemBuyUpdate();
    // Open, so that the player's stay puts the spot back into the registry on leaving.
    spot.Model().Duration = 1.0f;
    auto& view = _room->View();
    if (auto* hud = view.HudView()) {
        hud->Owner().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    OnLvlChanged(_gameManager->Model.LoadLvl());
    spot.PLAYER_ON_ITEM.Add({this, &RoomReadyToPurchaseState::PlayerOnItem});
    _gameManager->AddItem(&spot);
    _gameManager->LEVEL_CHANGED.Add({this, &RoomReadyToPurchaseState::OnLvlChanged});
}

void RoomReadyToPurchaseState::Dispose() {
    auto& spot = _room->ItemBuyUpdate();
    spot.PLAYER_ON_ITEM.Remove({this, &RoomReadyToPurchaseState::PlayerOnItem});
    _gameManager->RemoveItem(&spot);
    _gameManager->LEVEL_CHANGED.Remove({this, &RoomReadyToPurchaseState::OnLvlChanged});
}

void RoomReadyToPurchaseState::OnLvlChanged(int lvl) {
    _room->View().UpdateWallsHiddenState(lvl);
}

void RoomReadyToPurchaseState::PlayerOnItem(Core::ItemController* item) {
    auto& model = _room->Model();
    auto& view = _room->View();
    const glm::vec3 signPosition =
        view.HudView() ? view.HudView()->GetTransform().Position() : view.GetTransform().Position();
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PricePurchase, signPosition)) return;
    if (model.PricePurchase > 0) return;

    Core::EntityPayment::CompletePurchase(*_gameManager, model, _room->ItemBuyUpdate());
    FocusCamera();
    const glm::vec3 from =
        _gameManager->Player ? _gameManager->Player->Transform()->Position() : item->Transform()->Position();
    _gameManager->FireAddGameProgress(from, model.PurchaseProgressReward);
    // This state is disposed by the switch; what follows uses only locals.
    auto* gameManager = _gameManager;
    _room->SwitchToState(std::make_unique<RoomAvailableState>());
    Core::EntityPayment::PausePlayer(*gameManager);
    gameManager->FireTryShowInterstitial();
}

void RoomReadyToPurchaseState::FocusCamera() {
    if (_gameView == nullptr || !_gameView->_cameraController) return;
    auto* camera = _gameView->_cameraController->GetComponent<Camera::CameraController>();
    if (camera == nullptr) return;
    camera->SetTarget(_room->Transform());
    camera->ZoomIn(true);
}

}  // namespace Game::Level::Entity::Room::States
