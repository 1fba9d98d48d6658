#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Level/Units/UnitView.h"

namespace Game::Level::Entity::Cleaner {

// A cleaner's character, with a burst of sparkles on hiring and on every upgrade.
class CleanerUnitView : public Units::UnitView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // Restarts the sparkles; nothing when the scene names none.
    void PlayUnitParticles();

    Engine::Scene::Ref<Engine::Scene::GameObject> _particles;
};

}  // namespace Game::Level::Entity::Cleaner
