#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Core/EntityHudView.h"
#include "game/Level/Core/EntityView.h"

namespace Game::Level::Core {

// An entity with a sign above it.
class EntityWithHudView : public EntityView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    EntityHudView* HudView() const { return _hudView; }

    Engine::Scene::Ref<EntityHudView> _hudView;
};

}  // namespace Game::Level::Core
