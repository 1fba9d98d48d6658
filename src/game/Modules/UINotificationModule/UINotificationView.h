#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Core/Observer/OneListener.h"

namespace Game::Modules::UINotificationModule {

// One floating notice: it grows in over a spot, drifts up and asks to be removed when it is done.
class UINotificationView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Core::Observer::OneListener<UINotificationView*> ON_REMOVE;

    // screenPosition is a canvas point (canvas units, y down).
    void Initialize(const glm::vec2& screenPosition, const std::string& message, int targetLvl);
    void FireRemove();

    Engine::UI::RectTransform& Transform() const;
    const std::string& Message() const;
    const std::string& LvlText() const;

    static constexpr float _duartionMove = 2.5f;
    static constexpr float _initialScale = 0.5f;
    static constexpr float _duartionScale = 0.25f;
    // How far the notice drifts up, in canvas units: drawn from this range each time.
    static constexpr float kRiseMin = 100.0f;
    static constexpr float kRiseMax = 150.0f;

    Engine::Scene::Ref<Engine::UI::Text> _text;
    Engine::Scene::Ref<Engine::UI::Text> _lvlText;

    // A parked notice drifts no more.
    void OnDisable() override;

private:
    mutable Engine::UI::RectTransform* _rectTransform = nullptr;
};

}  // namespace Game::Modules::UINotificationModule
