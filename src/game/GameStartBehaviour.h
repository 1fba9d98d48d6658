#pragma once

#include <memory>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Core/Timer.h"

namespace Game {

// The entry component of the entry scene: makes the tick timer and the root context, installs the
// application services and starts the game state machine. Its frame hooks drive the timer.
class GameStartBehaviour : public Core::Observer::BehaviourComponent {
public:
    GameStartBehaviour();
    ~GameStartBehaviour() override;

    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The root context; none before start-up.
    Core::Inject::Context* Context() const { return _contextView; }
    // Tears everything down and starts again.
    void Reload();

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

protected:
    void OnStart() override;
    void OnReleaseResources() override;

private:
    void StartUp();
    void TearDown();

    std::unique_ptr<Core::Timer> _timer;
    std::unique_ptr<Core::Inject::Context> _context;
    Core::Inject::Context* _contextView = nullptr;
};

}  // namespace Game
