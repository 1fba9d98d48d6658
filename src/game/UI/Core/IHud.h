#pragma once

namespace Engine::Scene {
class GameObject;
}

namespace Game::UI::Core {

// What a mediator needs of any screen view: showing or hiding it, and its scene object.
class IHud {
public:
    virtual ~IHud() = default;

    virtual void SetActive(bool active) = 0;
    virtual Engine::Scene::GameObject& Object() const = 0;
};

}  // namespace Game::UI::Core
