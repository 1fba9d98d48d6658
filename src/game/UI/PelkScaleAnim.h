#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::UI {

// Makes a widget swell and shrink back without end, to draw the eye to it.
class PelkScaleAnim : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // None: the component's own rectangle.
    Engine::Scene::Ref<Engine::UI::RectTransform> targetUI;
    float popScale = 1.2f;
    // Seconds of one swell (and of one shrink).
    float duration = 0.5f;

protected:
    void OnStart() override;
};

}  // namespace Game::UI
