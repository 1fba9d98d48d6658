/*
 * Owns the reception's model, spots, queue and state manager, and gives the states access to them.
 * Members are built in the order they are declared, and the constructor relies on it: the checked
 * view comes first, the injector follows its context, and the model, spots and queue read from the
 * view.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Reception/ItemReceptionController.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Reception/ReceptionModel.h"
#include "game/Level/Entity/Reception/ReceptionView.h"
#include "game/Level/Entity/Reception/States/ReceptionState.h"

namespace Game::Level::Entity::Reception {

// The reception: always owned, upgraded with money; its desks serve the queue in front of them.
class ReceptionController : public Core::EntityController {
public:
    // The view must outlive the controller.
    ReceptionController(ReceptionView* view, Game::Core::Inject::Context& context);

    // Call it while the GameManager is still there: leaving the idle state removes its handlers
    // from the manager and from the buy spot.
    void Dispose() override;

    ReceptionView& View() const { return *_view; }
    ReceptionModel& Model() { return _model; }
    const ReceptionModel& Model() const { return _model; }
    // The desks, in the view's order.
    const std::vector<std::unique_ptr<ItemReceptionController>>& Items() const { return _items; }
    Core::ItemController& ItemCashPile() { return _itemCashPile; }
    Core::ItemController& ItemBuyUpdate() { return _itemBuyUpdate; }
    LineController& Line() { return _line; }
    Engine::Scene::Transform* Transform() const override;

private:
    ReceptionView* _view;
    Game::Core::Inject::Context _context;
    // Built from _context, so it has to stay declared below it.
    Game::Core::Inject::Injector _injector;
    Game::Core::StateManager::StateManager<States::ReceptionState> _stateManager;
    ReceptionModel _model;
    // Held by pointer so that a desk keeps its address when the vector grows; its fill bar was
    // given that desk's model.
    std::vector<std::unique_ptr<ItemReceptionController>> _items;
    Core::ItemController _itemCashPile;
    Core::ItemController _itemBuyUpdate;
    LineController _line;
};

}  // namespace Game::Level::Entity::Reception
