#include "game/UI/Hud/HotelsHudMediator.h"

#include <memory>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/States/PlayerPauseState.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"

namespace Game::UI::Hud {

HotelsHudMediator& HotelsHudMediator::Open(Managers::HudManager& hudManager) {
    hudManager.HideAdditional<HotelsHudMediator>();
    return hudManager.ShowAdditional<HotelsHudMediator>();
}

void HotelsHudMediator::Show() {
    InsantiateSlots();
    if (auto* close = _view->CloseButton()) close->onClick.Add({this, &HotelsHudMediator::OnCloseButtonClick});
}

void HotelsHudMediator::Hide() {
    Engine::Scene::World* world = _view ? _view->Owner().GetWorld() : nullptr;
    for (HotelSlotView* slot : _slots) {
        slot->ON_SLOT_CLICK.Remove({this, &HotelsHudMediator::OnSlotClick});
        // The click that closes the list may still run on one of these buttons: the objects go at
        // the end of the frame, hidden until then.
        slot->Owner().SetActive(false);
        if (world) world->Destroy(slot->Owner());
    }
    _slots.clear();
    if (auto* close = _view ? _view->CloseButton() : nullptr)
        close->onClick.Remove({this, &HotelsHudMediator::OnCloseButtonClick});
}

bool HotelsHudMediator::IsInBuild(int hotelSceneIndex) const {
    // Index 0 is the entry scene, never a hotel.
    return hotelSceneIndex >= 1 && hotelSceneIndex < _scenes->SceneCountInBuild();
}

void HotelsHudMediator::InsantiateSlots() {
    HotelSlotView* prefab = _view->HotelSlotPrefab();
    Engine::Scene::GameObject* container = _view->Container();
    Engine::Scene::World* world = _view->Owner().GetWorld();
    if (!prefab || !container || !world) return;
    for (const auto& [sceneIndex, hotel] : _config->HotelConfigMap) {
        if (!IsInBuild(sceneIndex)) {
            Logger::Log::Error("Error. Hotel Scene Index " + std::to_string(sceneIndex) +
                               " not found in Build Settings");
            continue;
        }
        Engine::Scene::GameObject& object = world->Instantiate(prefab->Owner(), container);
        object.SetName("Hotel" + std::to_string(sceneIndex));
        auto* slot = object.GetComponent<HotelSlotView>();
        slot->Initialize(hotel, _gameManager->Model.Hotel);
        object.SetActive(true);
        _slots.push_back(slot);
        slot->ON_SLOT_CLICK.Add({this, &HotelsHudMediator::OnSlotClick});
    }
}

void HotelsHudMediator::OnSlotClick(int hotelSceneIndex) {
    if (!IsInBuild(hotelSceneIndex)) {
        Logger::Log::Error("OnSlotClick. Hotel Scene Index Not Exists: " + std::to_string(hotelSceneIndex));
        return;
    }
    InternalHide();
    // The hotel being left still saves what it owes (progress in flight, a level's reward) under
    // its own index as it ends; the load that follows saves the chosen hotel as the one to play.
    _travel->Travel(hotelSceneIndex);
}

void HotelsHudMediator::OnCloseButtonClick() {
    if (auto* player = _gameManager->Player)
        player->SwitchToState(std::make_unique<Level::Player::States::PlayerPauseState>());
    InternalHide();
}

}  // namespace Game::UI::Hud
