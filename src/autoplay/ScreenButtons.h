#pragma once

#include <glm/glm.hpp>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Scene/Ref.h"
#include "game/UI/GameView.h"

namespace Engine::UI {
class Button;
class EventSystem;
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
namespace Game::UI::Hud {
class GamePlayHudView;
}

namespace Autoplay {

class StickFinger;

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
    // Whether the object is the root or lies under it (what a press at a point hit).
    static bool IsWithin(const Engine::Scene::GameObject* object, const Engine::Scene::GameObject& root);
    // Taps the middle of a shown widget when a press there would reach it; false otherwise.
    static bool Tap(Engine::UI::EventSystem& input, StickFinger& finger, const Engine::Scene::GameObject& widget);
    // Lets go of the stick and taps one of the gameplay bar's round buttons (players, settings,
    // shop); false when the bar or the button is missing or something covers it.
    static bool TapBarButton(Engine::UI::EventSystem& input, StickFinger& finger, const Game::UI::GameView& gameView,
                             Engine::Scene::Ref<Engine::UI::Button> Game::UI::Hud::GamePlayHudView::*button);

    // The game view's first open screen of the view class T, or null.
    template <class T>
    static T* FindHud(const Game::UI::GameView& gameView) {
        for (auto* hud : gameView.AllHuds())
            if (auto* typed = dynamic_cast<T*>(hud)) return typed;
        return nullptr;
    }

private:
    bool IsPanel(const Game::UI::Core::BaseHud& hud);
    static void CollectButtons(const Engine::Scene::GameObject& object,
                               std::vector<Engine::UI::Button*>& out);

    // Whether the class is one of the panels, worked out once per class.
    std::unordered_map<std::type_index, bool> _isPanel;
};

}  // namespace Autoplay
