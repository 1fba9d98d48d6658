#pragma once

#include <vector>

namespace Engine {
class Runtime;
}
namespace Game {
class GameStartBehaviour;
}
namespace Game::Camera {
class CameraController;
}
namespace Game::Controls {
class Joystick;
}
namespace Game::Level::Entity::Cleaner {
class CleanerController;
}
namespace Game::Level::Entity::Loader {
class LoaderController;
}
namespace Game::Core::Inject {
class Context;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Session {

// What a person playing sees of the running game: the hotel being played, the stick and the camera.
// Looked up afresh every frame: hotels come and go.
struct PlayObjects {
    // What the game manager does not list: the staff for hire, and how near a store spot the player
    // must stop.
    struct Staff {
        std::vector<Level::Entity::Cleaner::CleanerController*> cleaners;
        std::vector<Level::Entity::Loader::LoaderController*> loaders;
        float supplyRadius = 0.5f;
    };

    Managers::GameManager* manager = nullptr;
    UI::GameView* gameView = nullptr;
    Controls::Joystick* joystick = nullptr;
    Camera::CameraController* camera = nullptr;
    // The hotel's staff for hire, which only their modules hold.
    Staff staff;

    // The entry component of the loaded entry scene, if any.
    static GameStartBehaviour* Entry(Engine::Runtime& runtime);
    // The game's root context; none before start-up.
    static Core::Inject::Context* RootContext(Engine::Runtime& runtime);
    // Fills `out` while a hotel is played (the play state is current and has its manager and player),
    // and answers whether it is.
    static bool Find(Engine::Runtime& runtime, PlayObjects& out);
};

}  // namespace Game::Session
