/*
 * Runs the choice of a room's interior look, from cloning one slot per icon to paying the upgrade
 * reward. A slot click writes the look into the room's model and the save, then goes on to
 * OnCloseButtonClick, which pays, sends the camera back and hides the screen. The close path and
 * the quit path share _isRewardGranted, and the first to run sets it, so the other pays nothing.
 * The quit notice is listened to through _device, which is non-null just while subscribed.
 */
#include "game/UI/Hud/RoomUpgradeHudMediator.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Device.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ProgressGranter.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"

namespace Game::UI::Hud {

// Refuses a null room here because the other methods use _room without checking it.
RoomUpgradeHudMediator::RoomUpgradeHudMediator(Level::Entity::Room::RoomController* room) : _room(room) {
    if (!_room) throw std::invalid_argument("the room-upgrade screen needs the upgraded room");
}

RoomUpgradeHudMediator::~RoomUpgradeHudMediator() {
    UnsubscribeQuit();
}

void RoomUpgradeHudMediator::Show() {
    SetJoystickEnabled(false);
    InsantiateSlots();
    // InsantiateSlots leaves the list empty when there are no icons, but also when the template,
    // container, world or inside walls are missing. The reward is still paid on this way out.
    if (_slots.empty()) {
        // Nothing to pick would leave the player stuck behind the sheet.
        Logger::Log::Error("room " + _room->Model().ID + " has no interior looks to choose from");
        SetJoystickEnabled(true);
        OnCloseButtonClick();
        return;
    }
    _view->SetLvl(_room->Model().Lvl);
    if (auto* camera = CameraRig()) {
        camera->SetTarget(_room->Transform());
        camera->ZoomIn(false);
    }
    SubscribeQuit();
}

void RoomUpgradeHudMediator::Hide() {
    UnsubscribeQuit();
    Engine::Scene::World* world = _view ? _view->Owner().GetWorld() : nullptr;
    for (RoomSlotView* slot : _slots) {
        // A slot outlives this call until the end of the frame, so its link to this screen is cut
        // first.
        slot->ON_SLOT_CLICK.Remove({this, &RoomUpgradeHudMediator::OnSlotClick});
        // The click that closes the screen is still running on one of these buttons: the objects
        // go at the end of the frame, hidden until then.
        slot->Owner().SetActive(false);
        if (world) world->Destroy(slot->Owner());
    }
    _slots.clear();
}

void RoomUpgradeHudMediator::InsantiateSlots() {
    RoomSlotView* prefab = _view->RoomSlotPrefab();
    Engine::Scene::GameObject* container = _view->Container();
    Engine::Scene::World* world = _view->Owner().GetWorld();
    const auto* inside = _room->View().InsideWalls();
    if (!prefab || !container || !world || !inside) return;

    // A look's index is its position in this list and is what gets saved, so reordering the icons
    // changes what saved rooms show. With three icons, a VisualIndex of 2 frames the last slot and
    // 3 frames none.
    const auto& icons = inside->Icons();
    const int current = _room->Model().VisualIndex;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int index = static_cast<int>(i);
        Engine::Scene::GameObject& object = world->Instantiate(prefab->Owner(), container);
        object.SetName("Slot" + std::to_string(index));
        auto* slot = object.GetComponent<RoomSlotView>();
        slot->Initialize(icons[i], index);
        slot->SetSelected(index == current);
        object.SetActive(true);
        _slots.push_back(slot);
        slot->ON_SLOT_CLICK.Add({this, &RoomUpgradeHudMediator::OnSlotClick});
    }
}

void RoomUpgradeHudMediator::OnSlotClick(int visualIndex) {
    // The joystick comes back here and not in OnCloseButtonClick, so a caller that closes directly
    // must enable it itself, as Show does.
    SetJoystickEnabled(true);
    auto& model = _room->Model();
    model.VisualIndex = visualIndex;
    _gameManager->Model.SavePlaceVisualIndex(model.ID, visualIndex);
    // The room's working state redraws its inside and furniture in the new look.
    model.SetChanged();
    OnCloseButtonClick();
}

void RoomUpgradeHudMediator::OnCloseButtonClick() {
    if (!_isRewardGranted) {
        // Set before the event is fired, so a listener that leads back here cannot pay a second
        // time.
        _isRewardGranted = true;
        _gameManager->FireAddGameProgress(_room->Transform()->Position(),
                                          _room->Model().UpdateProgressReward);
    }
    if (auto* camera = CameraRig()) {
        Engine::Scene::Transform* player = _gameManager->Player ? _gameManager->Player->Transform() : nullptr;
        // Without a player to follow, the camera falls back on its own _prevTarget.
        camera->SetTarget(player ? player : camera->_prevTarget);
        camera->ZoomOut();
    }
    InternalHide();
}

void RoomUpgradeHudMediator::OnApplicationQuit() {
    UnsubscribeQuit();
    if (_isRewardGranted) return;
    _isRewardGranted = true;
    AddRewardProgress();
}

void RoomUpgradeHudMediator::AddRewardProgress() {
    Managers::ProgressGranter(*_gameManager, *_levelView)
        .ApplyUpgradeRewardOnQuit(_room->Model().UpdateProgressReward);
}

void RoomUpgradeHudMediator::SubscribeQuit() {
    // Letting go first keeps a repeated Show from adding a second listener. If there is no
    // runtime, _device stays null and later unsubscribing does nothing.
    UnsubscribeQuit();
    // A bare world (tests) has no device and so no quit notice.
    Engine::Scene::World* world = _view->Owner().GetWorld();
    if (!world || !world->GetRuntime()) return;
    _device = &world->GetRuntime()->GetDevice();
    _device->ON_QUIT.Add({this, &RoomUpgradeHudMediator::OnApplicationQuit});
}

void RoomUpgradeHudMediator::UnsubscribeQuit() {
    if (!_device) return;
    _device->ON_QUIT.Remove({this, &RoomUpgradeHudMediator::OnApplicationQuit});
    _device = nullptr;
}

void RoomUpgradeHudMediator::SetJoystickEnabled(bool enabled) const {
    auto* joystick = _gameView && _gameView->_joystick
                         ? _gameView->_joystick->GetComponent<Controls::Joystick>()
                         : nullptr;
    if (joystick) joystick->SetEnabled(enabled);
}

// Null when the view, the rig object or its component is missing; callers then skip the camera
// moves and carry on.
Camera::CameraController* RoomUpgradeHudMediator::CameraRig() const {
    return _gameView && _gameView->_cameraController
               ? _gameView->_cameraController->GetComponent<Camera::CameraController>()
               : nullptr;
}

}  // namespace Game::UI::Hud
