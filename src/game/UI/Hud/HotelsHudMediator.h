#pragma once

#include <vector>

#include "engine/Scene/SceneManager.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Inject.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HotelTravel.h"
#include "game/Managers/HudManager.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/HotelSlotView.h"
#include "game/UI/Hud/HotelsHudView.h"

namespace Game::UI::Hud {

// The hotels list, opened from the elevator or the gameplay screen. Choosing another hotel ends the
// one being played, saves the chosen one as the hotel to play and loads it; closing the list leaves the player paused where it stands.
// Hotels whose scene is not in the build are left out with an error.
class HotelsHudMediator final : public Core::Mediator<HotelsHudView> {
public:
    // Opens the list afresh: a list still registered from an earlier opening is closed first, so
    // that one view never has two lists on it.
    static HotelsHudMediator& Open(Managers::HudManager& hudManager);

    // The hotel of that scene index was chosen.
    void OnSlotClick(int hotelSceneIndex);
    void OnCloseButtonClick();

    const std::vector<HotelSlotView*>& Slots() const { return _slots; }

protected:
    void Show() override;
    void Hide() override;

private:
    void InsantiateSlots();
    bool IsInBuild(int hotelSceneIndex) const;

    Config::GameConfig* _config = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    Managers::HotelTravel* _travel = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    Engine::Scene::SceneManager* _scenes = nullptr;  // the build's scene count
    BELLHOP_INJECT(Core::Mediator<HotelsHudView>, &HotelsHudMediator::_config, &HotelsHudMediator::_gameManager,
                   &HotelsHudMediator::_travel, &HotelsHudMediator::_hudManager,
                   &HotelsHudMediator::_scenes)

    std::vector<HotelSlotView*> _slots;
};

}  // namespace Game::UI::Hud
