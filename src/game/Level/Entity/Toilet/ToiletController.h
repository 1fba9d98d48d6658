#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/States/ToiletState.h"
#include "game/Level/Entity/Toilet/ToiletModel.h"
#include "game/Level/Entity/Toilet/ToiletView.h"

namespace Game::Level::Entity::Toilet {

// A toilet block: a row of cabins that the guests of its area use after their stay, a queue in
// front of them and a cash pile for the fees. Hidden until its area is bought and the hotel progress
// reaches it, then bought once and for good. The view belongs to the level and outlives the
// controller.
class ToiletController final : public Core::EntityController {
public:
    // A cabin and whether it is free and has paper (true) or is taken or out of paper (false).
    using CabineEntry = std::pair<ItemToiletController*, bool>;

    // `context` must hold the GameManager, the GameConfig, the Timer and the GameView. The block
    // starts in its first state at once.
    ToiletController(ToiletView* view, Game::Core::Inject::Context& context);
    ~ToiletController() override;

    // Raised once per guest visit, after the fee and the visit count are booked.
    Game::Core::Observer::OneListener<ItemToiletController*> ON_VISITED;

    ToiletModel& Model() { return *_model; }
    const ToiletModel& Model() const { return *_model; }
    ToiletView& View() const { return *_view; }
    Engine::Scene::Transform* Transform() const override;

    bool IsPurchased() const { return _model->IsPurchased; }
    // The area the block serves.
    int Area() const { return _model->Area; }

    // Every cabin in the view's order.
    const std::vector<CabineEntry>& CabinesMap() const { return _cabinesMap; }
    // The first free cabin with paper; none when all are taken or out of paper.
    ItemToiletController* GetAvailableCabine();
    // A guest takes a cabin with false; the block frees it again. A cabin of another block throws.
    void SetCabineAvailable(ItemToiletController* cabine, bool isAvailable);
    // The map's value for a cabin of this block.
    bool IsCabineFree(const ItemToiletController* cabine) const;

    Reception::LineController* Line() { return _line.get(); }
    Core::ItemController& ItemBuyUpdate() { return *_itemBuyUpdate; }
    Core::ItemController& ItemCashPile() { return *_itemCashPile; }
    States::ToiletState* CurrentState() const { return _stateManager->Current(); }

    // The progress the block can ever yield: its purchase alone.
    int GetTotalReward() const;

    void SwitchToState(std::unique_ptr<States::ToiletState> state);
    // Leaves the current state, so its subscriptions and registered spots go; safe to repeat.
    void Dispose() override;

private:
    CabineEntry& Entry(const ItemToiletController* cabine);

    ToiletView* _view;
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::ToiletState>> _stateManager;
    std::unique_ptr<ToiletModel> _model;
    std::vector<std::unique_ptr<ItemToiletController>> _cabines;
    std::vector<CabineEntry> _cabinesMap;
    std::unique_ptr<Core::ItemController> _itemCashPile;
    std::unique_ptr<Core::ItemController> _itemBuyUpdate;
    std::unique_ptr<Reception::LineController> _line;
};

}  // namespace Game::Level::Entity::Toilet
