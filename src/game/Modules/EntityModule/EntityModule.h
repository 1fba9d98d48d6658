#pragma once

#include <memory>
#include <vector>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Modules/EntityModule/EntityModuleView.h"
#include "game/Modules/Module.h"

namespace Game::Level::Core {
class LevelView;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::Modules::EntityModule {

// Makes the areas, rooms and elevator of the hotel, lists them in the game manager and builds the
// level table from them. Toilet blocks, the reception and the store come from their own modules.
class EntityModule final : public Module<EntityModuleView> {
public:
    explicit EntityModule(EntityModuleView* view) : Module(view) {}
    ~EntityModule() override;

    void Initialize() override;
    // Takes every controller out of play and out of the game manager. The controllers themselves
    // live until the module goes, so modules disposed after this one may still let go of them.
    void Dispose() override;

    const std::vector<std::unique_ptr<Level::Entity::Area::AreaController>>& Areas() const { return _areas; }
    const std::vector<std::unique_ptr<Level::Entity::Room::RoomController>>& Rooms() const { return _rooms; }
    const std::vector<std::unique_ptr<Level::Entity::Cleaner::CleanerController>>& Cleaners() const {
        return _cleaners;
    }
    // The view of the hotel's one elevator; none when the hotel has no elevator.
    Level::Entity::Elevator::ElevatorView* ElevatorView() const { return _elevatorView; }
    Level::Entity::Elevator::ElevatorController* Elevator() const { return _elevator.get(); }

private:
    void SetAreas();
    void SetRooms();
    void SetElevators();
    void SetCleaners();

    Core::Inject::Context* _context = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    BELLHOP_INJECT(Module<EntityModuleView>, &EntityModule::_context, &EntityModule::_gameManager,
                   &EntityModule::_levelView)

    std::vector<std::unique_ptr<Level::Entity::Area::AreaController>> _areas;
    std::vector<std::unique_ptr<Level::Entity::Room::RoomController>> _rooms;
    std::vector<std::unique_ptr<Level::Entity::Cleaner::CleanerController>> _cleaners;
    std::unique_ptr<Level::Entity::Elevator::ElevatorController> _elevator;
    Level::Entity::Elevator::ElevatorView* _elevatorView = nullptr;
    bool _isInitialized = false;
};

}  // namespace Game::Modules::EntityModule
