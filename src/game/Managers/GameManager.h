#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Store/KeyValueStore.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Domain/GameModel.h"
#include "game/Domain/ItemType.h"
#include "game/Domain/Wallet.h"

namespace Game::Level::Core {
class EntityController;
class EntityModel;
class ItemController;
}  // namespace Game::Level::Core
namespace Game::Level::Entity::Area {
class AreaController;
}
namespace Game::Level::Entity::Elevator {
class ElevatorController;
}
namespace Game::Level::Entity::Reception {
class ReceptionController;
}
namespace Game::Level::Entity::Room {
class RoomController;
}
namespace Game::Level::Entity::Toilet {
class ToiletController;
class ItemToiletController;
}  // namespace Game::Level::Entity::Toilet
namespace Game::Level::Entity::Utility {
class UtilityController;
}
namespace Game::Level::Player {
class PlayerController;
}
namespace Game::Level::Units {
class UnitController;
}

namespace Game::Managers {

// The hotel being played: the saved record in use, the hotel's entities by kind, the spots that
// characters may use now and the guests' rooms. It raises the game-wide events and answers the
// searches characters make to find work. It owns none of the controllers; the modules do, and
// empty these lists when they are disposed.
class GameManager {
public:
    GameManager(const Config::GameConfig& config, Engine::Store::KeyValueStore& store);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    void Dispose() {}

    // Spots are held once each, in the order they were added.
    void AddItem(Level::Core::ItemController* item);
    void RemoveItem(Level::Core::ItemController* item);
    const std::vector<Level::Core::ItemController*>& Items() const { return _items; }

    // Every search walks its collection in order and returns the first match, or nullptr.
    Level::Entity::Room::RoomController* FindAvailableRoom() const;
    // A targetArea of -1 matches every area.
    Level::Core::ItemController* FindUsedItem(int targetArea, Domain::ItemType targetItem) const;
    static bool AreaMatch(int targetArea, int itemArea) { return targetArea == -1 || targetArea == itemArea; }
    // The first spot the player stands inside.
    Level::Core::ItemController* FindClosestUsedItem() const;
    Level::Core::EntityController* FindClosestEntity(float radius) const;
    // A bought block of exactly that area.
    Level::Entity::Toilet::ToiletController* FindToilet(int area) const;
    // Logs an error when no area has that number.
    Level::Entity::Area::AreaController* FindArea(int number) const;

    // A raise calls the handlers that were subscribed when it began, in order, even those that an
    // earlier handler unsubscribes; handlers subscribed during a raise run from the next one.
    void FireAddGameProgress(glm::vec3 position, int delta);
    void FireProgressChanged(int progress);
    void FireLevelChanged(int lvl);
    void FireAreaPurchased(Level::Entity::Area::AreaController* area);
    void FireFlyToRemoveCash(glm::vec3 position);
    void FireNotificationNeedLvl(glm::vec3 position, int lvl);
    void FireElevatorPurchased();
    void FirePlayerTryDropInventory(Level::Entity::Toilet::ItemToiletController* cabine);
    void FirePlayersHudOpen(bool isOpen);
    void FireHotelsHudRequest();
    void FireTryShowInterstitial();
    // A place was bought / rose one level (the sounds and the analytics listen).
    void FireEntityPurchased(Level::Core::EntityModel* model);
    void FireEntityUpgraded(Level::Core::EntityModel* model);
    void FireShopRewardGranted(const std::string& productID);
    // A room's upgrade is paid: its look is chosen next, on the screen the play state opens.
    void FireRoomUpgraded(Level::Entity::Room::RoomController* room);

    // The record that is changed and saved during play.
    Domain::GameModel Model;
    // Every change of the record's cash and of the places' piles goes through it.
    Domain::Wallet Wallet{Model};

    Level::Player::PlayerController* Player = nullptr;
    Level::Entity::Reception::ReceptionController* Reception = nullptr;
    std::vector<Level::Entity::Room::RoomController*> Rooms;
    std::vector<Level::Entity::Toilet::ToiletController*> Toilets;
    // Keyed by each area's TargetLvl.
    std::map<int, Level::Entity::Area::AreaController*> AreasMap;
    Level::Entity::Elevator::ElevatorController* Elevator = nullptr;
    // Rooms, toilet blocks and the supply store, in the order they were made.
    std::vector<Level::Core::EntityController*> Entities;
    Level::Entity::Utility::UtilityController* Utility = nullptr;
    std::unordered_map<Level::Units::UnitController*, Level::Entity::Room::RoomController*> CustomerRoomMap;

    Core::Observer::OneListener<glm::vec3, int> ADD_GAME_PROGRESS;  // position, progress delta
    Core::Observer::OneListener<int> PROGRESS_CHANGED;
    Core::Observer::OneListener<int> LEVEL_CHANGED;
    Core::Observer::OneListener<Level::Entity::Area::AreaController*> AREA_PURCHASED;
    Core::Observer::OneListener<glm::vec3> FLY_TO_REMOVE_CASH;  // where the bill flies to
    Core::Observer::OneListener<Level::Core::ItemController*> ITEM_ADDED;
    Core::Observer::OneListener<glm::vec3, int> ON_NOTIFICATION_NEED_LVL;  // spot position, required level
    Core::Observer::OneListener<> ELEVATOR_PURCHASED;
    Core::Observer::OneListener<Level::Entity::Toilet::ItemToiletController*> ON_PLAYER_TRY_DROP_INVENTORY;
    Core::Observer::OneListener<bool> ON_PLAYERS_HUD_OPEN;
    // The player stepped into the elevator: the gameplay screen opens the hotels list.
    Core::Observer::OneListener<> ON_HOTELS_HUD_REQUEST;
    Core::Observer::OneListener<> ON_TRY_SHOW_INTERSTITIAL;
    Core::Observer::OneListener<Level::Core::EntityModel*> ON_ENTITY_PURCHASED;
    Core::Observer::OneListener<Level::Core::EntityModel*> ON_ENTITY_UPGRADED;
    Core::Observer::OneListener<std::string> ON_SHOP_REWARD_GRANTED;  // product ID
    Core::Observer::OneListener<Level::Entity::Room::RoomController*> ON_ROOM_UPGRADED;

private:
    glm::vec3 PlayerPosition() const;

    std::vector<Level::Core::ItemController*> _items;
};

}  // namespace Game::Managers
