#pragma once

#include <vector>

#include "game/Core/Inject/Inject.h"
#include "game/Level/Core/LevelView.h"
#include "game/Managers/GameManager.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/RoomSlotView.h"
#include "game/UI/Hud/RoomUpgradeHudView.h"

namespace Engine::Core {
class Device;
}
namespace Game::Camera {
class CameraController;
}
namespace Game::Controls {
class Joystick;
}
namespace Game::Level::Entity::Room {
class RoomController;
}
namespace Game::UI::Hud {

// The screen opened right after a room upgrade: the camera closes in on the room and the player
// picks one of its interior looks. Picking closes the screen and pays the upgrade's progress reward
// through the flying icons. If the game quits first, the reward is saved at once instead; either
// way it is paid exactly once.
class RoomUpgradeHudMediator final : public Core::Mediator<RoomUpgradeHudView> {
public:
    // The room must outlive the screen (the hotel is not left while it is open).
    explicit RoomUpgradeHudMediator(Level::Entity::Room::RoomController* room);
    ~RoomUpgradeHudMediator() override;
    RoomUpgradeHudMediator(const RoomUpgradeHudMediator&) = delete;
    RoomUpgradeHudMediator& operator=(const RoomUpgradeHudMediator&) = delete;

    // The look of that index was chosen: the room takes it and keeps it, and the screen closes.
    void OnSlotClick(int visualIndex);
    // Pays the reward (unless it was paid), brings the camera back to the player and hides.
    void OnCloseButtonClick();
    // The application quits with the screen open.
    void OnApplicationQuit();

    Level::Entity::Room::RoomController* Room() const { return _room; }
    const std::vector<RoomSlotView*>& Slots() const { return _slots; }
    bool IsRewardGranted() const { return _isRewardGranted; }

protected:
    void Show() override;
    void Hide() override;

private:
    void InsantiateSlots();
    // Saves the reward straight into the progress; no icons, events or level-up screen.
    void AddRewardProgress();
    void SubscribeQuit();
    void UnsubscribeQuit();
    void SetJoystickEnabled(bool enabled) const;
    Camera::CameraController* CameraRig() const;

    Managers::GameManager* _gameManager = nullptr;
    GameView* _gameView = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    BELLHOP_INJECT(Core::Mediator<RoomUpgradeHudView>, &RoomUpgradeHudMediator::_gameManager,
                   &RoomUpgradeHudMediator::_gameView, &RoomUpgradeHudMediator::_levelView)

    Level::Entity::Room::RoomController* _room;
    std::vector<RoomSlotView*> _slots;
    // Heard while shown. The device outlives every screen, so the destructor can always let go.
    Engine::Core::Device* _device = nullptr;
    bool _isRewardGranted = false;
};

}  // namespace Game::UI::Hud
