#pragma once

#include "engine/Render/Camera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/OneListener.h"

namespace Game::UI::Hud::PlayersHud {

// The gallery's preview rig: a spot where the previewed character stands and the camera that
// films it into the gallery's picture.
class RawCameraView : public Engine::Scene::Component {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::Transform* SpawnPlace() const;
    Engine::Render::Camera* Camera() const { return _camera.Get(); }

    // The rig is going away (its scene is torn down, or it was destroyed).
    Game::Core::Observer::OneListener<> ON_DESTROYED;
    void OnDestroy() override { ON_DESTROYED.Invoke(); }

    Engine::Scene::Ref<Engine::Scene::GameObject> _spawnPlace;
    Engine::Scene::Ref<Engine::Render::Camera> _camera;
};

}  // namespace Game::UI::Hud::PlayersHud
