#pragma once

#include <glm/glm.hpp>

#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/Level/Inventory/States/InventoryState.h"

namespace Game::Level::Inventory::States {

// A straight flight at constant speed from where the item is to a fixed point. On landing the item
// raises ON_FLY_END and stays in this state until a handler moves it on.
class InventoryFlyState final : public InventoryState {
public:
    InventoryFlyState(glm::vec3 endPosition, float flyTime) : _endPosition(endPosition), _flyTime(flyTime) {}

    void Initialize() override;
    void Dispose() override;

private:
    static constexpr float _arrivedDistance = 0.05f;

    void OnTICK();

    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(InventoryState, &InventoryFlyState::_timer)

    glm::vec3 _endPosition;
    glm::vec3 _startPosition{0.0f};
    float _flyTime;
    float _timeElapsed = 0.0f;
};

}  // namespace Game::Level::Inventory::States
