#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Level/Units/UnitStaffView.h"

namespace Game::Level::Entity::Loader {

// A loader's character: a carrier with a burst of sparkles on hiring and on every upgrade.
class LoaderUnitView : public Units::UnitStaffView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // Restarts the sparkles; nothing when the scene names none.
    void PlayUnitParticles();

    Engine::Scene::Ref<Engine::Scene::GameObject> _particles;
};

}  // namespace Game::Level::Entity::Loader
