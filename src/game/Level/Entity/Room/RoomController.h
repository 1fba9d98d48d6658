#pragma once

#include <memory>
#include <vector>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Room/ItemRoomController.h"
#include "game/Level/Entity/Room/RoomModel.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Room/States/RoomState.h"

namespace Game::Level::Entity::Room {

// A room of the hotel: where guests sleep. Hidden until its area is bought and the hotel progress
// reaches it, then bought, then cycling through available, occupied and used. The view belongs to the
// level and outlives the controller.
class RoomController final : public Core::EntityController {
public:
    // `context` must hold the GameManager, the GameConfig, the Timer and whatever the room's states
    // take (the GameView, the HudManager). The room starts in its first state at once.
    RoomController(RoomView* view, Game::Core::Inject::Context& context);
    ~RoomController() override;

    // Raised when the last dirty furniture spot is cleaned, once the room takes guests again.
    Game::Core::Observer::OneListener<RoomController*> ON_CLEANED;

    // True while the room waits for a guest and is not reserved; the reception reserves with false.
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }

    RoomModel& Model() { return *_model; }
    const RoomModel& Model() const { return *_model; }
    RoomView& View() const { return *_view; }
    // The furniture spots, in the view's order.
    const std::vector<std::unique_ptr<ItemRoomController>>& Items() const { return _items; }
    Core::ItemController& ItemCashPile() { return *_itemCashPile; }
    Core::ItemController& ItemBuyUpdate() { return *_itemBuyUpdate; }
    Engine::Scene::Transform* Transform() const override;
    States::RoomState* CurrentState() const { return _stateManager->Current(); }

    void SwitchToState(std::unique_ptr<States::RoomState> state);
    // Leaves the current state, so its subscriptions and registered spots go; safe to repeat.
    void Dispose() override;

    // The progress this room can ever yield: its purchase and every upgrade.
    int GetTotalReward() const;

private:
    RoomView* _view;
    bool _isAvailable = false;
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::RoomState>> _stateManager;
    std::unique_ptr<RoomModel> _model;
    std::vector<std::unique_ptr<ItemRoomController>> _items;
    std::unique_ptr<Core::ItemController> _itemCashPile;
    std::unique_ptr<Core::ItemController> _itemBuyUpdate;
};

}  // namespace Game::Level::Entity::Room
