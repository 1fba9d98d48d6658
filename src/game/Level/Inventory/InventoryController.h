#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Domain/InventoryType.h"

namespace Game::Core::StateManager {
template <class T>
class StateManager;
}

namespace Game::Level::Inventory {

class InventoryView;
namespace States {
class InventoryState;
}

// One supply item while it flies or is carried. It borrows its view from a pool; the supply module
// gives the view back when the item is removed.
class InventoryController final : public Game::Core::Inject::IDisposable {
public:
    // `context` must hold the Timer. The item starts in no state.
    InventoryController(InventoryView* view, Domain::InventoryType type, Game::Core::Inject::Context& context);
    ~InventoryController() override;
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    // Raised when a flight has landed; the flight state stays current until a handler moves on.
    Game::Core::Observer::OneListener<InventoryController*> ON_FLY_END;
    // Raised when the item's life is over; its owner gives the view back.
    Game::Core::Observer::OneListener<InventoryController*> ON_REMOVE;

    Domain::InventoryType Type() const { return _type; }
    InventoryView* View() const { return _view; }
    States::InventoryState* CurrentState() const;

    // A straight flight from where the view is to `endPosition`, over `flyTime` seconds.
    void Fly(glm::vec3 endPosition, float flyTime);
    void Idle();
    void FireFlyEnd();
    void FireRemove();

    // Leaves the current state.
    void Dispose() override;

private:
    InventoryView* _view;
    Domain::InventoryType _type;
    Game::Core::Inject::Context _context;
    Game::Core::Inject::Injector _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::InventoryState>> _stateManager;
};

}  // namespace Game::Level::Inventory
