#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Scene/Transform.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Observer/IObserver.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/Timer.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Units/UnitController.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/Module.h"
#include "game/Modules/ReceptionModule/ReceptionModuleView.h"

namespace Game::Level::Entity::Room {
class RoomController;
}

namespace Game::Modules::ReceptionModule {

// Brings the guests in: keeps the queue in front of the reception full, serves the head of the
// queue at an open desk once a room is free, sends the guest to that room with the entrance fee
// going to the reception's pile, and takes the guests back when they have left.
class ReceptionModule : public Module<ReceptionModuleView>, public Game::Core::Observer::IObserver {
public:
    explicit ReceptionModule(ReceptionModuleView* view);
    ~ReceptionModule() override;

    void Initialize() override;
    void Dispose() override;

    void UpdateReceptionistsCount();
    void AddCustomerToLine();
    void OnObjectChanged(Game::Core::Observer::Observable& observable) override;

    // A guest was sent from the desk to its room / a guest has left the hotel (raised before it is freed).
    Game::Core::Observer::OneListener<Level::Units::UnitController*, Level::Entity::Room::RoomController*>
        ON_CUSTOMER_CHECKED_IN;
    Game::Core::Observer::OneListener<Level::Units::UnitController*> ON_CUSTOMER_REMOVED;

    Level::Entity::Reception::ReceptionController* Reception() const { return _reception.get(); }
    const std::vector<std::unique_ptr<Level::Units::UnitController>>& Customers() const { return _customers; }
    using DeskRoom = std::pair<Level::Core::ItemController*, Level::Entity::Room::RoomController*>;
    // The open desks in desk order, with the room reserved at each (none: the desk is idle).
    const std::vector<DeskRoom>& ItemsMap() const { return _itemsMap; }
    // The receptionist of a staffed desk; none for the others.
    Level::Units::UnitController* ReceptionistAt(const Level::Core::ItemController* desk) const;

private:
    void CreateCustomer(Engine::Scene::Transform* place);
    void CreateReceptionist(Level::Core::ItemController* item, const glm::vec3& startPosition);
    void OnTick();
    void OnItemFinished(Level::Core::ItemController* item);
    void OnCustomerWalkIn(Level::Entity::Room::RoomController* room);
    void OnCustomerRemove(Level::Units::UnitController* customer);
    DeskRoom* FindDesk(const Level::Core::ItemController* desk);

    Game::Core::Timer* _timer = nullptr;
    Game::Core::Inject::Context* _context = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    BELLHOP_INJECT(Module<>, &ReceptionModule::_timer, &ReceptionModule::_context,
                   &ReceptionModule::_gameManager, &ReceptionModule::_levelView)

    // Desks are only ever added, in desk order.
    std::vector<DeskRoom> _itemsMap;
    std::vector<std::pair<Level::Core::ItemController*, std::unique_ptr<Level::Units::UnitController>>>
        _receptionistMap;
    std::vector<std::unique_ptr<Level::Units::UnitController>> _customers;
    // Guests removed during this frame's events, freed on the next tick when none of their
    // handlers can still be running.
    std::vector<std::unique_ptr<Level::Units::UnitController>> _removed;
    std::unique_ptr<Level::Entity::Reception::ReceptionController> _reception;
    int _receptionLvl = 0;
    bool _ticking = false;
};

}  // namespace Game::Modules::ReceptionModule
