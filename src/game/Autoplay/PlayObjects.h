#pragma once

#include "game/Autoplay/GoalPicker.h"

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
namespace Game::Core::Inject {
class Context;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Autoplay {

// What a person playing sees of the running game: the hotel being played, the stick and the camera.
// Looked up afresh every frame: hotels come and go.
struct PlayObjects {
    Managers::GameManager* manager = nullptr;
    UI::GameView* gameView = nullptr;
    Controls::Joystick* joystick = nullptr;
    Camera::CameraController* camera = nullptr;
    // The hotel's staff for hire, which only their modules hold.
    GoalPicker::Staff staff;

    // The entry component of the loaded entry scene, if any.
    static GameStartBehaviour* Entry(Engine::Runtime& runtime);
    // The game's root context; none before start-up.
    static Core::Inject::Context* RootContext(Engine::Runtime& runtime);
    // Fills `out` while a hotel is played (the play state is current and has its manager and player),
    // and answers whether it is.
    static bool Find(Engine::Runtime& runtime, PlayObjects& out);
};

}  // namespace Game::Autoplay
