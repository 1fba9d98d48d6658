#pragma once

#include "game/Core/Observer/BehaviourComponent.h"
#include "game/UI/Core/IHud.h"

namespace Game::UI::Core {

// The base of every screen view. A view is shown and hidden by activating its own scene object; a
// hidden view takes no input and is not drawn. OnActivate and OnDeactivate run each time the view
// becomes active or inactive (the engine's enable and disable moments).
class BaseHud : public Game::Core::Observer::BehaviourComponent, public IHud {
public:
    // Whether the view's own object is active (its parents aside).
    bool IsActive() const;
    void SetActive(bool active) override;
    Engine::Scene::GameObject& Object() const override;

    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
};

}  // namespace Game::UI::Core
