#pragma once

#include "engine/Scene/Component.h"

namespace Game::Core::Observer {

// Base of the game's scene components. The engine's OnEnable and OnDisable are the activation
// hooks and may be overridden as they are; the start and destruction moments are taken over here
// so that every view starts in OnStart and frees what it holds in OnReleaseResources.
class BehaviourComponent : public Engine::Scene::Component {
public:
    void Start() final;
    void OnDestroy() final;

    bool IsReleased() const { return _released; }

protected:
    virtual void OnStart() {}
    virtual void OnReleaseResources() {}
    // Runs when the component is destroyed; by default releases resources once.
    virtual void OnDestroyed();

    bool _released = false;
};

}  // namespace Game::Core::Observer
