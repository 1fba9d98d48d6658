#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/UI/Core/BaseHud.h"

namespace Engine::Core {
class Device;
}

namespace Game::UI {

// The root of the screen canvas on the entry object: holds every screen view and the scene objects
// that the screens need.
class GameView : public Engine::Scene::Component {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The player's view, the joystick and the camera controller are plain objects until their
    // classes exist.
    Engine::Scene::Ref<Engine::Scene::GameObject> _playerView;
    // Every screen view of the game. A scene file with an empty entry does not load.
    std::vector<Engine::Scene::Ref<Core::BaseHud>> Huds;
    Engine::Scene::Ref<Engine::Scene::GameObject> _joystick;
    Engine::Scene::Ref<Engine::Scene::GameObject> _cameraController;
    // The rectangle behind the screens; carries an AspectRatioFitter.
    Engine::Scene::Ref<Engine::Scene::GameObject> HudBG;
    Engine::Scene::Ref<Engine::Scene::GameObject> Light;
    Engine::Scene::Ref<Engine::Scene::GameObject> UILight;

    // The views of Huds in order.
    std::vector<Core::BaseHud*> AllHuds() const;

    // Phones are held in portrait. Only a developer's iPad keeps its orientation, and then the
    // background is fitted to the screen's longer side.
    void SetHudBG(Engine::Core::Device& device);

    void Awake() override;
};

}  // namespace Game::UI

// Reads the screen list like any list of references, except that an empty entry fails the load (in
// GameView.cpp). Declared here so that every user of the field sees it.
namespace Engine::Scene::detail {
template <>
void ReadValue(std::vector<Ref<Game::UI::Core::BaseHud>>& out, const nlohmann::json& value,
               FieldReadContext& context);
}  // namespace Engine::Scene::detail
