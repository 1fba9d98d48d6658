#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Core/Observer/OneListener.h"

namespace Game::Modules::UISpritesModule {

// One flying progress icon: it pops out around where the purchase happened, then flies to the
// progress icon of the gameplay bar. Positions are canvas points (canvas units, y down).
class SpriteView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The icon reached its end.
    Core::Observer::OneListener<SpriteView*> ON_MOVE_COMPLETE;

    Engine::UI::RectTransform& Transform() const;

    // Puts the icon at a canvas point, at once.
    void Place(const glm::vec2& canvasPoint);
    // Where the icon's pivot is now, in canvas units.
    glm::vec2 Position() const;

    // Pops out to endIntroPosition, then flies on to endPosition.
    void DoIntroAnimation(const glm::vec2& endIntroPosition, const glm::vec2& endPosition);
    void DoMoveAnimation();
    void OnMoveEnd();

    static constexpr float _introDuration = 0.75f;
    static constexpr float _moveDuration = 1.0f;
    static constexpr float _scaleDurationKoef = 0.5f;
    static constexpr float _maxScale = 2.5f;

    // A parked icon flies no more.
    void OnDisable() override;

private:
    // The anchored position that puts the pivot on a canvas point.
    glm::vec2 AnchoredFor(const glm::vec2& canvasPoint) const;

    mutable Engine::UI::RectTransform* _rectTransform = nullptr;
    glm::vec2 _endPosition{0.0f};
};

}  // namespace Game::Modules::UISpritesModule
