/*
 * Flies one icon in two chained tweens: out to a scattered point while growing, then on to the end
 * point while shrinking to normal size. The end of the first move starts the second, and the end
 * of the second raises ON_MOVE_COMPLETE with the icon itself. Disabling the object kills its
 * tweens.
 */
#include "game/Modules/UISpritesModule/SpriteView.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Game::Modules::UISpritesModule {

void SpriteView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<SpriteView>("SpriteView");
}

Engine::UI::RectTransform& SpriteView::Transform() const {
    if (!_rectTransform) _rectTransform = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!_rectTransform) throw std::logic_error("SpriteView " + Owner().Path() + " has no RectTransform");
    return *_rectTransform;
}

glm::vec2 SpriteView::AnchoredFor(const glm::vec2& canvasPoint) const {
    const Engine::UI::RectTransform& rect = Transform();
    // Shifts the anchored position by the distance the pivot still has to go: anchored (10, 20)
    // with the pivot at (110, 220) and a target of (150, 220) gives (50, 20).
    return rect.AnchoredPosition() + (canvasPoint - rect.PivotPosition());
}

void SpriteView::Place(const glm::vec2& canvasPoint) {
    Transform().SetAnchoredPosition(AnchoredFor(canvasPoint));
}

glm::vec2 SpriteView::Position() const {
    return Transform().PivotPosition();
}

void SpriteView::DoIntroAnimation(const glm::vec2& endIntroPosition, const glm::vec2& endPosition) {
    _endPosition = endPosition;
    auto& tweens = Engine::Runtime::Of(*this).GetTweens();
    tweens.MoveAnchored(Transform(), AnchoredFor(endIntroPosition), _introDuration)
        .SetEase(Engine::Tween::Ease::OutSine)
        .OnComplete([this] { DoMoveAnimation(); });
    // Growth takes half the move's time, 0.375 of 0.75 seconds, so the icon is at full size before
    // it flies on.
    tweens.Scale(GetTransform(), _maxScale, _introDuration * _scaleDurationKoef)
        .SetEase(Engine::Tween::Ease::OutBack);
}

void SpriteView::DoMoveAnimation() {
    auto& tweens = Engine::Runtime::Of(*this).GetTweens();
    tweens.MoveAnchored(Transform(), AnchoredFor(_endPosition), _moveDuration)
        .SetEase(Engine::Tween::Ease::OutCubic)
        .OnComplete([this] { OnMoveEnd(); });
    tweens.Scale(GetTransform(), 1.0f, _moveDuration * _scaleDurationKoef)
        .SetEase(Engine::Tween::Ease::OutCirc);
}

void SpriteView::OnMoveEnd() {
    ON_MOVE_COMPLETE.Invoke(this);
}

void SpriteView::OnDisable() {
    if (Engine::Scene::World* world = GetWorld(); world && world->GetRuntime())
        world->GetRuntime()->GetTweens().Kill(Owner());
}

}  // namespace Game::Modules::UISpritesModule
