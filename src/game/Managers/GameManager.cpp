/*
 * Serves as the meeting point of a hotel in play: it keeps the registered spots, answers searches
 * over the public collections and passes events on to subscribers. The searches read live lists of
 * pointers and reserve nothing, so the answer holds just until the lists or the controllers
 * change. Those that measure distance need Player to be set. The Fire methods go through Raise and
 * do not touch the saved record themselves.
 */
#include "game/Managers/GameManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Scene/Transform.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Logger/Log.h"

namespace Game::Managers {
namespace {

// Raises from a copy of the subscriptions, so that a handler unsubscribed by an earlier one during
// the raise still hears it and one subscribed during the raise does not.
template <class... Args, class... Given>
void Raise(Core::Observer::OneListener<Args...>& event, const Given&... args) {
    // Skips building the copy when nobody listens. Such a raise is lost, not kept for later
    // subscribers.
    if (event.Count() == 0) return;
    std::vector<Core::Observer::Handler<Args...>> handlers;
    handlers.reserve(event.Slots().size());
    for (const auto& slot : event.Slots()) {
        if (slot) handlers.push_back(*slot);
    }
    // A handler unsubscribed during the raise is still called here, so its object has to stay
    // alive until the raise ends.
    for (const auto& handler : handlers) handler(args...);
}

}  // namespace

// Model is declared before Wallet, so the record is loaded by the time Wallet is bound to it.
GameManager::GameManager(const Config::GameConfig& config, Engine::Store::KeyValueStore& store)
    : Model(Domain::GameModel::Load(config, store)) {}

void GameManager::AddItem(Level::Core::ItemController* item) {
    if (item == nullptr) throw std::invalid_argument("AddItem: no item");
    // A spot added twice keeps its first place in the order, and ITEM_ADDED is not raised again.
    if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
    _items.push_back(item);
    // Raised after the insertion, so a handler that searches already finds the new spot.
    Raise(ITEM_ADDED, item);
}

void GameManager::RemoveItem(Level::Core::ItemController* item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    // An unknown or null spot is ignored. Erasing keeps the order of the others, on which the
    // first-match searches depend.
    if (it != _items.end()) _items.erase(it);
}

Level::Entity::Room::RoomController* GameManager::FindAvailableRoom() const {
    for (auto* room : Rooms) {
        // The room is not marked as taken: two calls with no change in between return the same
        // one.
        if (room->IsAvailable()) return room;
    }
    return nullptr;
}

Level::Core::ItemController* GameManager::FindUsedItem(int targetArea,
                                                       Domain::ItemType targetItem) const {
    for (auto* item : _items) {
        // The wildcard works one way: a target of -1 accepts an item of area 2, but a target of 2
        // rejects an item whose Area is -1.
        if (item->Type() == targetItem && AreaMatch(targetArea, item->Area)) return item;
    }
    return nullptr;
}

Level::Core::ItemController* GameManager::FindClosestUsedItem() const {
    const glm::vec3 player = PlayerPosition();
    for (auto* item : _items) {
        // First match, not nearest: with two spots of radius 3, one added earlier at distance 2
        // wins over a later one at 0.5. A player exactly at the radius counts as outside.
        if (item->Radius() > glm::distance(item->Transform()->Position(), player)) return item;
    }
    return nullptr;
}

Level::Core::EntityController* GameManager::FindClosestEntity(float radius) const {
    const glm::vec3 player = PlayerPosition();
    for (auto* entity : Entities) {
        // The caller's radius decides and the entity's own size plays no part; a radius of 0
        // matches nothing.
        if (glm::distance(entity->Transform()->Position(), player) < radius) return entity;
    }
    return nullptr;
}

Level::Entity::Toilet::ToiletController* GameManager::FindToilet(int area) const {
    for (auto* toilet : Toilets) {
        // Here -1 is no wildcard, unlike in FindUsedItem.
        if (toilet->IsPurchased() && toilet->Area() == area) return toilet;
    }
    return nullptr;
}

Level::Entity::Area::AreaController* GameManager::FindArea(int number) const {
    // The map is keyed by TargetLvl, so a number needs a walk: an area with key 5 and Number 2 is
    // found by 2, not by 5.
    for (const auto& [targetLvl, area] : AreasMap) {
        if (area->Config().Number == number) return area;
    }
    Logger::Log::Error("Error. Area " + std::to_string(number) + " not found");
    return nullptr;
}

void GameManager::FireAddGameProgress(glm::vec3 position, int delta) {
    Raise(ADD_GAME_PROGRESS, position, delta);
}

void GameManager::FireProgressChanged(int progress) {
    Raise(PROGRESS_CHANGED, progress);
}

void GameManager::FireLevelChanged(int lvl) {
    Raise(LEVEL_CHANGED, lvl);
}

void GameManager::FireAreaPurchased(Level::Entity::Area::AreaController* area) {
    Raise(AREA_PURCHASED, area);
}

void GameManager::FireFlyToRemoveCash(glm::vec3 position) {
    Raise(FLY_TO_REMOVE_CASH, position);
}

void GameManager::FireNotificationNeedLvl(glm::vec3 position, int lvl) {
    Raise(ON_NOTIFICATION_NEED_LVL, position, lvl);
}

// The model pointer is handed on unchecked, so subscribers get exactly what the caller passed.
void GameManager::FireEntityPurchased(Level::Core::EntityModel* model) {
    Raise(ON_ENTITY_PURCHASED, model);
}

void GameManager::FireEntityUpgraded(Level::Core::EntityModel* model) {
    Raise(ON_ENTITY_UPGRADED, model);
}

void GameManager::FireElevatorPurchased() {
    Raise(ELEVATOR_PURCHASED);
}

void GameManager::FirePlayerTryDropInventory(Level::Entity::Toilet::ItemToiletController* cabine) {
    Raise(ON_PLAYER_TRY_DROP_INVENTORY, cabine);
}

void GameManager::FirePlayersHudOpen(bool isOpen) {
    Raise(ON_PLAYERS_HUD_OPEN, isOpen);
}

void GameManager::FireHotelsHudRequest() {
    Raise(ON_HOTELS_HUD_REQUEST);
}

void GameManager::FireShopRewardGranted(const std::string& productID) {
    Raise(ON_SHOP_REWARD_GRANTED, productID);
}

void GameManager::FireTryShowInterstitial() {
    Raise(ON_TRY_SHOW_INTERSTITIAL);
}

void GameManager::FireRoomUpgraded(Level::Entity::Room::RoomController* room) {
    Raise(ON_ROOM_UPGRADED, room);
}

glm::vec3 GameManager::PlayerPosition() const {
    // The play state makes the player right after the manager; a search before that is a wiring fault.
    if (Player == nullptr) throw std::logic_error("GameManager: no player to measure from");
    // Returned by value, so each search measures all its candidates from one position.
    return Player->Transform()->Position();
}

}  // namespace Game::Managers
