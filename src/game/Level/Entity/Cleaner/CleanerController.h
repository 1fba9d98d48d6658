#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/StaffSpot.h"
#include "game/Level/Entity/Cleaner/CleanerModel.h"
#include "game/Level/Entity/Cleaner/CleanerUnitView.h"
#include "game/Level/Entity/Cleaner/CleanerView.h"
#include "game/Level/Entity/Cleaner/States/CleanerState.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Entity::Cleaner {

// A hired cleaner of one area: waits at home for a spot of its kind to be registered in its area,
// walks there, works it off and walks home, taking the next spot on the way. The view belongs to
// the level and outlives the controller.
class CleanerController final : public Core::EntityController {
public:
    // `context` must hold the GameManager, the GameConfig, the Timer and the GameView. The cleaner
    // starts in its first state at once.
    CleanerController(CleanerView* view, Game::Core::Inject::Context& context);
    ~CleanerController() override;

    CleanerModel& Model() { return *_model; }
    const CleanerModel& Model() const { return *_model; }
    CleanerView& View() const { return *_view; }
    CleanerUnitView& UnitView() const { return *_unitView; }
    Core::ItemController& ItemBuyUpdate() { return *_itemBuyUpdate; }
    // Hiring and upgrading through the buy spot.
    Core::StaffSpot& Spot() { return *_spot; }
    Engine::Scene::Transform* Transform() const override;
    States::CleanerState* CurrentState() const { return _stateManager->Current(); }

    void SwitchToState(std::unique_ptr<States::CleanerState> state);
    // Leaves the current state, so its subscriptions and registered spot go; safe to repeat. A spot
    // it was walking to or working on is not given back: the level is ending.
    void Dispose() override;

    // Home: where the character stood when the controller was made.
    glm::vec3 InitialPosition{0.0f};

private:
    CleanerView* _view;
    Managers::GameManager* _gameManager;
    CleanerUnitView* _unitView;
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::CleanerState>> _stateManager;
    std::unique_ptr<CleanerModel> _model;
    std::unique_ptr<Core::ItemController> _itemBuyUpdate;
    std::unique_ptr<Core::StaffSpot> _spot;
};

}  // namespace Game::Level::Entity::Cleaner
