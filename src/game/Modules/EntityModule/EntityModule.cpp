/*
 * Builds controllers for the area, room, elevator and cleaner views and lists the areas, rooms and
 * elevator in the game manager as plain pointers, while this module keeps ownership. Initialize
 * takes any earlier set out of play, destroys it and refills the level table, areas before rooms.
 * Dispose empties the game manager's lists but leaves the controllers alive until the next
 * Initialize or the end of the module.
 */
#include "game/Modules/EntityModule/EntityModule.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Managers/GameManager.h"

namespace Game::Modules::EntityModule {

EntityModule::~EntityModule() {
    Dispose();
}

void EntityModule::Initialize() {
    Dispose();
    _cleaners.clear();
    _rooms.clear();
    _areas.clear();
    _elevator.reset();
    _elevatorView = nullptr;
    _isInitialized = true;
    // Entities come first into the table; a module made again over the same level starts it anew.
    _levelView->ClearLevels();
    SetAreas();
    SetRooms();
    SetElevators();
    SetCleaners();
}

void EntityModule::SetAreas() {
    for (auto* view : _view->AreaViews) {
        auto area = std::make_unique<Level::Entity::Area::AreaController>(view, *_context);
        const auto& config = area->Config();
        // Both keys address one area each; the hotel check refuses such a level before play.
        if (_gameManager->AreasMap.contains(config.TargetLvl))
            throw std::logic_error("two areas open at level " + std::to_string(config.TargetLvl));
        _gameManager->AreasMap[config.TargetLvl] = area.get();
        _levelView->AddLvl(config.Number);
        _areas.push_back(std::move(area));
    }
    // Every area exists before any chooses its state: a purchased area looks up its neighbours.
    for (const auto& [targetLvl, area] : _gameManager->AreasMap)
        area->SwitchToState(std::make_unique<Level::Entity::Area::States::AreaInitializeState>());
}

void EntityModule::SetRooms() {
    for (auto* view : _view->RoomViews) {
        auto room = std::make_unique<Level::Entity::Room::RoomController>(view, *_context);
        _levelView->AddReward(room->Model().Area, room->GetTotalReward());
        _gameManager->Rooms.push_back(room.get());
        _gameManager->Entities.push_back(room.get());
        _rooms.push_back(std::move(room));
    }
}

void EntityModule::SetElevators() {
    const auto& views = _view->ElevatorViews;
    // Without a view, _elevator and the game manager's Elevator stay null, so users of either must
    // allow for that.
    if (views.empty()) return;
    _elevatorView = views.front();
    _elevator = std::make_unique<Level::Entity::Elevator::ElevatorController>(_elevatorView, *_context);
    _gameManager->Elevator = _elevator.get();
    // Only the first view gets a controller. Of three views, those at 1 and 2 are destroyed, or
    // just switched off when their object belongs to no world.
    for (std::size_t i = 1; i < views.size(); ++i) {
        auto& object = views[i]->Owner();
        if (auto* world = object.GetWorld())
            world->Destroy(object);
        else
            object.SetActive(false);
    }
}

// Cleaners are not listed in the game manager; they are reached through Cleaners().
void EntityModule::SetCleaners() {
    for (auto* view : _view->CleanerViews)
        _cleaners.push_back(std::make_unique<Level::Entity::Cleaner::CleanerController>(view, *_context));
}

void EntityModule::Dispose() {
    // The destructor and Initialize call this too; after an earlier Dispose they return here
    // without touching the game manager again.
    if (!_isInitialized) return;
    _isInitialized = false;
    for (const auto& area : _areas) area->Dispose();
    _gameManager->AreasMap.clear();
    for (const auto& room : _rooms) room->Dispose();
    _gameManager->Rooms.clear();
    for (const auto& cleaner : _cleaners) cleaner->Dispose();
    if (_elevator) _elevator->Dispose();
    _gameManager->Elevator = nullptr;
    // The whole list is emptied, not just the rooms that SetRooms put in it.
    _gameManager->Entities.clear();
}

}  // namespace Game::Modules::EntityModule
