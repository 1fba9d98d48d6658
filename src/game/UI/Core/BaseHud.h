#pragma once

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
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

    // The widget a view cannot do without, or an error naming the view, its object and the field.
    template <class T>
    T& RequireWidget(const Engine::Scene::Ref<T>& ref, const char* view, const char* field) const {
        if (!ref) throw std::logic_error(std::string(view) + " " + Owner().Path() + ": " + field + " is not set");
        return *ref;
    }
};

}  // namespace Game::UI::Core
