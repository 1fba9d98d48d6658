/*
 * Shrinks a widget's scale on press and returns it to 1 on release through the runtime's tweens.
 * The squeezed flag links the handlers: a press sets it, and a release or a disable clears it and
 * restores the scale.
 */
#include "game/UI/ButtonAnimation.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/Tween/TweenRunner.h"

namespace Game::UI {

void ButtonAnimation::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ButtonAnimation>("ButtonAnimation")
        .Field("_depensOnInteactability", &ButtonAnimation::_depensOnInteactability)
        .Field("_buttonCached", &ButtonAnimation::_buttonCached)
        .Field("_animationDurationIn", &ButtonAnimation::_animationDurationIn)
        .Field("_animationDurationOut", &ButtonAnimation::_animationDurationOut)
        .Field("_toScaleIn", &ButtonAnimation::_toScaleIn)
        .Field("_amplitude", &ButtonAnimation::_amplitude);
}

void ButtonAnimation::Awake() {
    _rectTransform = Owner().GetComponent<Engine::UI::RectTransform>();
}

bool ButtonAnimation::ShouldAnimate() {
    // The owner is searched only once, even if no button is found, and a button already set in the
    // field is kept.
    if (!_buttonLookedUp) {
        _buttonLookedUp = true;
        if (!_buttonCached) _buttonCached = Owner().GetComponent<Engine::UI::Button>();
    }
    if (!_buttonCached) return !_depensOnInteactability;
    return _buttonCached->IsInteractable();
}

Engine::Tween::TweenRunner& ButtonAnimation::Tweens() const {
    return Engine::Runtime::Of(*this).GetTweens();
}

void ButtonAnimation::OnPointerDown(const Engine::UI::PointerEventData& /*event*/) {
    if (!_rectTransform || !ShouldAnimate()) return;
    Engine::Tween::TweenRunner& tweens = Tweens();
    Engine::Scene::Transform& target = _rectTransform->GetTransform();
    // Ends a spring-back still running, so two tweens do not drive the same scale.
    tweens.Kill(target);
    tweens.Scale(target, _toScaleIn, _animationDurationIn).SetEase(Engine::Tween::Ease::InOutQuad);
    _squeezed = true;
}

void ButtonAnimation::OnPointerUp(const Engine::UI::PointerEventData& /*event*/) {
    if (!_rectTransform) return;
    // The flag is read before it is cleared because a squeezed widget must spring back even if
    // ShouldAnimate now says no.
    const bool squeezed = _squeezed;
    _squeezed = false;
    if (!squeezed && !ShouldAnimate()) return;
    Engine::Tween::TweenRunner& tweens = Tweens();
    Engine::Scene::Transform& target = _rectTransform->GetTransform();
    tweens.Kill(target);
    tweens.Scale(target, 1.0f, _animationDurationOut).SetEase(Engine::Tween::Ease::OutBack, _amplitude);
}

// A widget hidden while pressed gets no release; it comes back at rest.
void ButtonAnimation::OnDisable() {
    if (!_squeezed || !_rectTransform) return;
    _squeezed = false;
    Engine::Scene::Transform& target = _rectTransform->GetTransform();
    // Without a world or runtime there are no tweens to reach, and only the scale is reset.
    // Otherwise the tween is ended first, so it cannot overwrite the rest scale.
    if (GetWorld() && GetWorld()->GetRuntime()) Tweens().Kill(target);
    target.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Game::UI
