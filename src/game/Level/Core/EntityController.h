#pragma once

#include "game/Level/Core/EntityUpdatableController.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::Level::Core {

// Base of the room, toilet-block, reception, supply-store and cleaner controllers.
class EntityController : public EntityUpdatableController {
public:
    ~EntityController() override = default;
    EntityController(const EntityController&) = delete;
    EntityController& operator=(const EntityController&) = delete;

    // Undoes the controller's subscriptions; its module calls it before letting it go.
    virtual void Dispose() {}

    // The entity's position in the level.
    virtual Engine::Scene::Transform* Transform() const = 0;

    // The side the camera turns to while the player is near.
    int CameraAngleSign() const { return _cameraAngleSign; }

protected:
    EntityController() = default;

    int _cameraAngleSign = 0;
};

}  // namespace Game::Level::Core
