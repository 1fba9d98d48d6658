#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Level/Player/StaffController.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::Level::Player::States {
class PlayerState;
}

namespace Game::Level::Player {

class PlayerView;

// The character the user steers. Its states are injected from its own child context, where
// `PlayerController` resolves to this controller. The searches of the game manager measure from
// its position.
class PlayerController final : public StaffController {
public:
    // `view` is the player's object in the level and must outlive the controller.
    PlayerController(PlayerView* view, std::unique_ptr<PlayerModel> model,
                     Game::Core::Inject::Context& context);
    ~PlayerController() override;

    // Raised each time the player comes to a stop (enters the idle state).
    Game::Core::Observer::OneListener<> ON_IDLE;

    PlayerModel& Model() const { return *_model; }
    PlayerView& View() const { return *_view; }
    Engine::Scene::Transform* Transform() const;

    // Replaces the character (the selection screen); the view shows the new body at once.
    // Answers the model it held (none the first time).
    std::unique_ptr<PlayerModel> SetModel(std::unique_ptr<PlayerModel> model);
    // Every switch makes the given state current and names it on the view.
    void SwitchToState(std::unique_ptr<States::PlayerState> state);
    States::PlayerState* CurrentState() const;
    void FireIdle();
    // World position of stack slot `index` (0 is the lowest).
    glm::vec3 GetInventoryPosition(int index) const;

    // Disposes the current state.
    void Dispose() override;

    Engine::Scene::Transform* InventoryHolder() const override;
    Domain::InventoryType TargetInventory() const override { return Domain::InventoryType::None; }
    int Area() const override { return -1; }
    // The player does its own errands; the loaders' operations do nothing here.
    void InitializeStaff() override {}
    void WalkToItem(glm::vec3 /*position*/) override {}
    void WalkHome() override {}
    void ArrivedToUtility() override {}
    void Idle() override {}
    void ReadyToPurchase() override {}
    void WalkToUtility(glm::vec3 /*position*/) override {}
    void Hidden() override {}

private:
    static constexpr float _inventoryHeight = 0.6f;

    PlayerView* _view;
    std::unique_ptr<PlayerModel> _model;
    Game::Core::Inject::Context _context;
    Game::Core::Inject::Injector _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::PlayerState>> _stateManager;
};

}  // namespace Game::Level::Player
