#include "game/Level/Entity/Reception/States/ReceptionIdleState.h"

#include "engine/Scene/GameObject.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Core/EntityUpdatableController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"

namespace Game::Level::Entity::Reception::States {

void ReceptionIdleState::Initialize() {
    CheckIsUpdatable(_gameManager->Model.LoadProgress());
    _reception->ItemBuyUpdate().PLAYER_ON_ITEM.Add({this, &ReceptionIdleState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Add({this, &ReceptionIdleState::CheckIsUpdatable});
    _subscribed = true;
}

void ReceptionIdleState::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _reception->ItemBuyUpdate().PLAYER_ON_ITEM.Remove({this, &ReceptionIdleState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Remove({this, &ReceptionIdleState::CheckIsUpdatable});
}

void ReceptionIdleState::CheckIsUpdatable(int progress) {
    ReceptionModel& model = _reception->Model();
    const bool updatable =
        Core::EntityUpdatableController::IsUpdatable(model.IsMaxed, progress, model.TargetUpdateProgress);
    Core::EntityHudView* hud = _reception->View().HudView();
    if (hud) hud->Owner().SetActive(updatable);
    Core::ItemController& spot = _reception->ItemBuyUpdate();
    if (!updatable) {
        _gameManager->RemoveItem(&spot);
        return;
    }
    spot.Model().Duration = 1.0f;
    _gameManager->AddItem(&spot);
    if (hud) hud->ReadyToUpdate();
}

void ReceptionIdleState::PlayerOnItem(Core::ItemController* /*item*/) {
    ReceptionModel& model = _reception->Model();
    Domain::GameModel& game = _gameManager->Model;
    if (game.Cash < 1 || model.IsMaxed || game.LoadProgress() < model.TargetUpdateProgress) return;
    // The last step may overpay the price; nothing is given back.
    const std::int64_t amount = Core::ItemController::GetAmount(game.Cash);
    game.Cash -= amount;
    game.Save();
    game.SetChanged();
    model.PriceUpdate -= static_cast<int>(amount);
    Core::EntityHudView* hud = _reception->View().HudView();
    _gameManager->FireFlyToRemoveCash(hud ? hud->GetTransform().Position() : _reception->Transform()->Position());
    if (model.PriceUpdate > 0) {
        model.SetChanged();
        return;
    }
    CompleteUpgrade();
}

void ReceptionIdleState::CompleteUpgrade() {
    ReceptionModel& model = _reception->Model();
    _reception->ItemBuyUpdate().Model().Duration = 0.0f;
    model.Lvl += 1;
    _gameManager->Model.SavePlaceLvl(model.ID, model.Lvl);
    model.UpdateModel();
    CheckIsUpdatable(_gameManager->Model.LoadProgress());
    if (Engine::Scene::GameObject* rig = _gameView->_cameraController.Get()) {
        if (auto* camera = rig->GetComponent<Camera::CameraController>()) {
            camera->SetTarget(_reception->Transform());
            camera->ZoomIn(true);
        }
    }
    // The player's pause after a completed upgrade comes with the player's states.
    model.SetChanged();
}

}  // namespace Game::Level::Entity::Reception::States
