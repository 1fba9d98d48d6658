#include "game/Level/Entity/Cleaner/CleanerUnitView.h"

#include "engine/Render/Pop.h"
#include "engine/Scene/GameObject.h"

namespace Game::Level::Entity::Cleaner {

void CleanerUnitView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<CleanerUnitView>("CleanerUnitView")
        .Inherit("UnitView")
        .Field("_particles", &CleanerUnitView::_particles);
}

void CleanerUnitView::PlayUnitParticles() {
    if (!_particles) return;
    // The sparkles grow, rise and vanish, then switch themselves off.
    if (!_particles->GetComponent<Engine::Render::Pop>()) {
        auto& pop = _particles->AddComponent<Engine::Render::Pop>();
        pop.kind = Engine::Render::Pop::Kind::Sparkle;
        pop.duration = 1.2f;
    }
    // Switching the effect off and on again starts it from the beginning.
    _particles->SetActive(false);
    _particles->SetActive(true);
}

}  // namespace Game::Level::Entity::Cleaner
