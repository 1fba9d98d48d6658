#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/UI/Core/BaseHudWithModel.h"
#include "game/UI/Hud/HealthBarModel.h"

namespace Game::UI::Hud {

// A small bar over a character: hidden while the health is full or gone.
class HealthBarView : public Core::BaseHudWithModel<HealthBarModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::Ref<Engine::UI::Image> _fillImage;
    Engine::Scene::Ref<Engine::UI::Text> _healthText;
    Engine::Scene::Ref<Engine::Scene::GameObject> _holder;

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
    void OnApplyModel(HealthBarModel* model) override;
    void OnModelChanged(HealthBarModel* model) override;
};

}  // namespace Game::UI::Hud
