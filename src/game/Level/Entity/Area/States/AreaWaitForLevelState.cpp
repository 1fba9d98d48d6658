/*
 * Holds an area locked while the hotel level is below its target, with its floors and walls hidden
 * and its buy spot answering only with a notice. New levels and the purchase of the previous area
 * both lead to OnLvlChanged(), which alone decides whether to move to AreaReadyToPurchaseState.
 * Dispose() undoes the spot registration and the subscriptions, so the next state can register the
 * same spot for itself.
 */
#include "game/Level/Entity/Area/States/AreaWaitForLevelState.h"

#include <memory>

#include "engine/Scene/Transform.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Area/States/AreaReadyToPurchaseState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area::States {

void AreaWaitForLevelState::Initialize() {
    const int number = _area->Config().Number;
    // Area 3 looks up area 2, while for area 2 the result would be 1, so _prevArea stays null and
    // purchases are ignored.
    if (number - 1 >= 2) _prevArea = _gameManager->FindArea(number - 1);

    auto& model = _area->Model();
    model.IsLocked = true;
    model.SetChanged();
    auto& view = _area->View();
    if (auto* hud = view.HudView()) hud->Locked();

    view.HideFloors();
    view.HideHidingWalls();
    view.HidePermanentWalls();

    auto& spot = _area->ItemBuyUpdate();
    _gameManager->AddItem(&spot);
    spot.PLAYER_ON_ITEM.Add({this, &AreaWaitForLevelState::PlayerOnItem});
    _gameManager->LEVEL_CHANGED.Add({this, &AreaWaitForLevelState::OnLvlChanged});
    _gameManager->AREA_PURCHASED.Add({this, &AreaWaitForLevelState::OnAreaPurchased});
    // Last: a level already reached leaves this state at once, with its subscriptions undone.
    OnLvlChanged(_gameManager->Model.LoadLvl());
}

void AreaWaitForLevelState::Dispose() {
    auto& spot = _area->ItemBuyUpdate();
    _gameManager->RemoveItem(&spot);
    spot.PLAYER_ON_ITEM.Remove({this, &AreaWaitForLevelState::PlayerOnItem});
    _gameManager->LEVEL_CHANGED.Remove({this, &AreaWaitForLevelState::OnLvlChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &AreaWaitForLevelState::OnAreaPurchased});
}

void AreaWaitForLevelState::OnLvlChanged(int lvl) {
    // The switch disposes this state, so nothing that uses its members may follow.
    if (AreaController::IsPurchasable(lvl, _area->Model().TargetPurchaseValue))
        _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
}

// The purchase alone opens nothing; it only prompts another look at the current hotel level.
void AreaWaitForLevelState::OnAreaPurchased(AreaController* area) {
    if (_prevArea != nullptr && area != nullptr && area->Config().Number == _prevArea->Config().Number)
        OnLvlChanged(_gameManager->Model.LoadLvl());
}

void AreaWaitForLevelState::PlayerOnItem(Core::ItemController* item) {
    _gameManager->FireNotificationNeedLvl(item->Transform()->Position(), _area->Model().TargetPurchaseValue);
    Core::EntityPayment::PausePlayer(*_gameManager);
    // The player's stay on the spot took it out of the registry; the spot stays open.
    _gameManager->AddItem(item);
}

}  // namespace Game::Level::Entity::Area::States
