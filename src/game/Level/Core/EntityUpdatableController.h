#pragma once

namespace Game::Level::Core {

// Base of everything that is offered for purchase or upgrade once a target is reached.
class EntityUpdatableController {
public:
    virtual ~EntityUpdatableController() = 0;

    static bool IsPurchasable(bool isAreaPurchased, int currentValue, int targetValue) {
        return isAreaPurchased && currentValue >= targetValue;
    }
    static bool IsUpdatable(bool isMaxed, int currentProgress, int targetUpdateProgress) {
        return !isMaxed && currentProgress >= targetUpdateProgress;
    }

protected:
    EntityUpdatableController() = default;
    EntityUpdatableController(const EntityUpdatableController&) = default;
    EntityUpdatableController& operator=(const EntityUpdatableController&) = default;
};

inline EntityUpdatableController::~EntityUpdatableController() = default;

}  // namespace Game::Level::Core
