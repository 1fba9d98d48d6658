#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/RectTransform.h"

namespace Engine::Tween {
class TweenRunner;
}

namespace Game::UI {

// Squeezes a widget while it is pressed and lets it spring back on release. On a button it follows
// the button's interactability; without one it animates only when told not to depend on it. A squeezed
// widget always springs back, even when its button stopped being interactable under the finger.
class ButtonAnimation : public Engine::Scene::Component,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;
    void OnPointerDown(const Engine::UI::PointerEventData& event) override;
    void OnPointerUp(const Engine::UI::PointerEventData& event) override;
    void OnDisable() override;

    bool _depensOnInteactability = true;
    Engine::Scene::Ref<Engine::UI::Button> _buttonCached;
    float _animationDurationIn = 0.05f;
    float _animationDurationOut = 0.15f;
    float _toScaleIn = 0.9f;
    float _amplitude = 1.0f;
    Engine::UI::RectTransform* _rectTransform = nullptr;

private:
    bool ShouldAnimate();
    Engine::Tween::TweenRunner& Tweens() const;

    bool _buttonLookedUp = false;
    // Squeezed by a press whose release has not come yet.
    bool _squeezed = false;
};

}  // namespace Game::UI
