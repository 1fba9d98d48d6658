#pragma once

#include "engine/Scene/Ref.h"
#include "game/Core/Timer.h"
#include "game/Level/Core/ItemAimView.h"

namespace Game::Level::Entity::Toilet {

// A toilet cabin: where the guest stands and how, and the door that opens for the guest.
class ItemToiletCabineView : public Core::ItemAimView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    static constexpr float _closeDoorDelay = 2.0f;
    static constexpr float _opneAngle = 110.0f;

    float UnitAngle() const { return _unitAngle; }
    // The guest's animation inside, as an animation type value.
    int UnitAnimationType() const { return _unitAnimationType; }

    void OpenDoor();
    void CloseDoor();
    // Closes the door after _closeDoorDelay seconds of the timer's time; a new call restarts the
    // wait, an open or close in between cancels it.
    void CloseDoorWithDelay(Game::Core::Timer& timer);
    bool IsDoorClosePending() const { return _timer != nullptr; }

    float _unitAngle = 0.0f;
    int _unitAnimationType = 0;
    Engine::Scene::Ref<Engine::Scene::GameObject> _door;

protected:
    void OnReleaseResources() override;

private:
    void OnTick();
    void StopWaiting();

    Game::Core::Timer* _timer = nullptr;
    float _closeIn = 0.0f;
};

}  // namespace Game::Level::Entity::Toilet
