/*
 * Animates one notice. Initialize sets the texts, scale and position, then starts a growing and a
 * rising tween; the end of the rise calls FireRemove, which hands the view to whoever listens to
 * ON_REMOVE. OnDisable stops both tweens.
 */
#include "game/Modules/UINotificationModule/UINotificationView.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Game::Modules::UINotificationModule {

void UINotificationView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UINotificationView>("UINotificationView")
        .Required("_text", &UINotificationView::_text)
        .Required("_lvlText", &UINotificationView::_lvlText);
}

// Looked up on first use and kept; a missing RectTransform throws instead of giving null.
Engine::UI::RectTransform& UINotificationView::Transform() const {
    if (!_rectTransform) _rectTransform = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!_rectTransform)
        throw std::logic_error("UINotificationView " + Owner().Path() + " has no RectTransform");
    return *_rectTransform;
}

const std::string& UINotificationView::Message() const {
    // Static, so the returned reference stays valid after the call when there is no text.
    static const std::string none;
    return _text ? _text->GetText() : none;
}

const std::string& UINotificationView::LvlText() const {
    static const std::string none;
    return _lvlText ? _lvlText->GetText() : none;
}

void UINotificationView::Initialize(const glm::vec2& screenPosition, const std::string& message,
                                    int targetLvl) {
    if (_text) _text->SetText(message);
    if (_lvlText) _lvlText->SetText(std::to_string(targetLvl));
    // Set on every showing, since a reused notice still has the scale its last showing ended with.
    GetTransform().SetLocalScale(glm::vec3(_initialScale));
    Engine::UI::RectTransform& rect = Transform();
    rect.SetPivotPosition(screenPosition);

    Engine::Runtime& runtime = Engine::Runtime::Of(*this);
    // The rise starts from the position just set: at y 400 with a rise of 120 the notice ends at
    // 280. This 2.5 second move decides the notice's lifetime; the growth from half to full size
    // is over after 0.25.
    const float rise = runtime.GetRandom().Range(kRiseMin, kRiseMax);
    // Canvas y grows downward: up is toward smaller y.
    runtime.GetTweens()
        .MoveAnchoredAxis(rect, 1, rect.AnchoredPosition().y - rise, _duartionMove)
        .SetEase(Engine::Tween::Ease::OutQuart)
        .OnComplete([this] { FireRemove(); });
    runtime.GetTweens().Scale(GetTransform(), 1.0f, _duartionScale).SetEase(Engine::Tween::Ease::OutQuad);
}

void UINotificationView::FireRemove() {
    ON_REMOVE.Invoke(this);
}

void UINotificationView::OnDisable() {
    // Without this the rise could still complete on a released notice and raise ON_REMOVE. With no
    // world or runtime there are no tweens to reach, so it does nothing.
    if (Engine::Scene::World* world = GetWorld(); world && world->GetRuntime())
        world->GetRuntime()->GetTweens().Kill(Owner());
}

}  // namespace Game::Modules::UINotificationModule
