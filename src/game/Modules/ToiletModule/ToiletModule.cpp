/*
 * Builds one controller per toilet view, owns them in _toilets and lists plain pointers to them in
 * the game manager. The player's ON_IDLE drives the rest: OnPlayerIdle looks up the nearest cabin
 * and reports it if it is not available. Initialize and Dispose work as a pair guarded by
 * _isInitialized, and Initialize starts with a Dispose so that it can be repeated.
 */
#include "game/Modules/ToiletModule/ToiletModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/Transform.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Managers/GameManager.h"

namespace Game::Modules::ToiletModule {

using Level::Entity::Toilet::ItemToiletController;
using Level::Entity::Toilet::ToiletController;

ToiletModule::~ToiletModule() {
    Dispose();
}

void ToiletModule::Initialize() {
    Dispose();
    // Dispose leaves the controllers in _toilets, so they are freed here, once the game manager no
    // longer lists them.
    _toilets.clear();
    // The play state makes the player before the modules; a module without one is a wiring fault.
    if (_gameManager->Player == nullptr) throw std::logic_error("the toilet module needs the player");
    // Set before the toilets are made, so that Dispose also cleans up if SetToilets throws
    // halfway.
    _isInitialized = true;
    SetToilets();
    _player = _gameManager->Player;
    _player->ON_IDLE.Add({this, &ToiletModule::OnPlayerIdle});
}

void ToiletModule::SetToilets() {
    for (auto* view : _view->ToiletViews) {
        auto toilet = std::make_unique<ToiletController>(view, *_context);
        _levelView->AddReward(toilet->Model().Area, toilet->GetTotalReward());
        _gameManager->Toilets.push_back(toilet.get());
        _gameManager->Entities.push_back(toilet.get());
        _toilets.push_back(std::move(toilet));
    }
}

// Needs the player to be set. Height is ignored: for a player at the origin a cabin at (3, 5, 4)
// is 5 away, and it still counts with a radius of exactly 5.
ItemToiletController* ToiletModule::FindNearestCabine() const {
    const glm::vec3 player = _gameManager->Player->Transform()->Position();
    const float radius = _config->ToiletItemRadius;
    ItemToiletController* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& toilet : _toilets) {
        for (const auto& [cabine, isFree] : toilet->CabinesMap()) {
            const glm::vec3 position = cabine->View->Position();
            const float distance =
                glm::distance(glm::vec2(position.x, position.z), glm::vec2(player.x, player.z));
            if (distance > radius) continue;
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = cabine;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void ToiletModule::OnPlayerIdle() {
    ItemToiletController* cabine = FindNearestCabine();
    // Only the nearest cabin is considered: with an available one at distance 1 and an unavailable
    // one at 2, nothing is raised.
    if (cabine != nullptr && !cabine->IsAvailable()) _gameManager->FirePlayerTryDropInventory(cabine);
}

void ToiletModule::Dispose() {
    if (!_isInitialized) return;
    _isInitialized = false;
    // _player is still null if setup stopped before the subscription.
    if (_player) _player->ON_IDLE.Remove({this, &ToiletModule::OnPlayerIdle});
    _player = nullptr;
    for (const auto& toilet : _toilets) {
        toilet->Dispose();
        std::erase(_gameManager->Entities, toilet.get());
    }
    _gameManager->Toilets.clear();
}

}  // namespace Game::Modules::ToiletModule
