#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::UI {
class Button;
class EventSystem;
}  // namespace Engine::UI
namespace Engine::Scene {
class GameObject;
}

namespace Game::Autoplay {

// Finds the button a person would press to get a panel out of the way: the level-up panel's close
// button, or one of the looks of the room-upgrade screen. Both screens are found by the class of
// their view, so nothing here depends on how their widget trees are laid out.
class ScreenButtons {
public:
    // The pressable buttons of the first open panel, in the panel's order; empty when none is open.
    std::vector<Engine::UI::Button*> Find(const Engine::UI::EventSystem& events);

    // The screen point at the middle of a widget, in pixels; false when it is not on a canvas.
    static bool ScreenCenter(const Engine::Scene::GameObject& widget, glm::vec2& out);

private:
    bool IsPanel(const Engine::Scene::GameObject& object);
    static void CollectButtons(const Engine::Scene::GameObject& object,
                               std::vector<Engine::UI::Button*>& out);
    bool Search(const Engine::Scene::GameObject& object, std::vector<Engine::UI::Button*>& out);

    // Whether the class is one of the panels, worked out once per class.
    std::unordered_map<std::type_index, bool> _isPanel;
};

}  // namespace Game::Autoplay
