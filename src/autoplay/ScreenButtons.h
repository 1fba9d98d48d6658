#pragma once

#include <glm/glm.hpp>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::UI {
class Button;
}  // namespace Engine::UI
namespace Engine::Scene {
class GameObject;
}
namespace Game::UI {
class GameView;
}
namespace Game::UI::Core {
class BaseHud;
}

namespace Autoplay {

// Finds the buttons a person would press to get a panel out of the way: the level-up panel's close
// button, the looks of the room-upgrade screen, or in the hotels list the trip to the next hotel.
// The panels are found among the game view's screens by the class of their view, so nothing here
// depends on how their widgets are laid out.
class ScreenButtons {
public:
    // The pressable buttons of the first open panel, in the panel's order; empty when none is open.
    std::vector<Engine::UI::Button*> Find(const Game::UI::GameView& gameView);

    // The screen point at the middle of a widget, in pixels; false when it is not on a canvas.
    static bool ScreenCenter(const Engine::Scene::GameObject& widget, glm::vec2& out);

private:
    bool IsPanel(const Game::UI::Core::BaseHud& hud);
    static void CollectButtons(const Engine::Scene::GameObject& object,
                               std::vector<Engine::UI::Button*>& out);

    // Whether the class is one of the panels, worked out once per class.
    std::unordered_map<std::type_index, bool> _isPanel;
};

}  // namespace Autoplay
