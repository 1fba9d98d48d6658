#pragma once

namespace Engine::Scene {
class World;
}
namespace Game {
class GameStartBehaviour;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}

namespace Pelk_SDK::Script {

// How the publisher's components, which live beside the game rather than inside it, reach the
// running game: through its entry component. Each answer is none while that part is not running.
class RunningGame {
public:
    static Game::GameStartBehaviour* Entry(const Engine::Scene::World& world);
    static Game::Core::Timer* Timer(const Engine::Scene::World& world);
    // The game manager of the hotel being played.
    static Game::Managers::GameManager* Manager(const Engine::Scene::World& world);
};

}  // namespace Pelk_SDK::Script
