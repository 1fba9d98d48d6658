#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/Touch.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Core/Observer/OneListener.h"

namespace Game::Controls {

// The on-screen stick: a drag anywhere on this widget's rectangle (the touch area) becomes a
// direction of length at most 1, with a base where the drag began and a handle under the finger.
// Only the device's first finger steers; other fingers on the area are ignored. Horizontal grows to
// the right and Vertical upward on the screen.
class Joystick : public Core::Observer::BehaviourComponent,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IDragHandler,
                 public Engine::UI::IPointerUpHandler {
public:
    Joystick() { WantUpdates(kUpdate); }
    static void Register(Engine::Scene::ComponentRegistry& registry);
    // Takes the keyboard's direction from the window front end each frame.
    void Update() override;

    // Raised on every press on the touch area, whichever finger it is.
    Core::Observer::OneListener<> ON_FIRST_TOUCH;

    bool IsTouched() const { return _isTouched || _keyboardTouched; }
    // Keep their last values after a release; look at IsTouched first.
    float Horizontal() const { return _horizontal; }
    float Vertical() const { return _vertical; }

    // A disabled joystick takes no input; disabling it ends a drag in progress.
    void SetEnabled(bool enabled);
    // Whether the base and handle may be shown at all (the player's setting).
    void JoystickVisibility(bool visible) { _joystickVisibility = visible; }
    bool JoystickVisibility() const { return _joystickVisibility; }

    // The desktop stand-in for a finger (the arrow keys, say): feeds the same outputs while no
    // finger drives the stick. The direction is cut to length 1; no graphics are shown.
    void SetKeyboardStick(float x, float y, bool active);

    const glm::vec2& TouchPosition() const { return _touchPosition; }

    void OnPointerDown(const Engine::UI::PointerEventData& event) override;
    void OnDrag(const Engine::UI::PointerEventData& event) override;
    void OnPointerUp(const Engine::UI::PointerEventData& event) override;

    void Awake() override;
    void OnDisable() override;

    // Editor values.
    float _maxRadius = 60.0f;
    Engine::Scene::Ref<Engine::Scene::GameObject> _background;
    Engine::Scene::Ref<Engine::Scene::GameObject> _handle;
    bool _joystickVisibility = true;

protected:
    void OnStart() override;

private:
    void HandleDrag(const Engine::UI::PointerEventData& event);
    void Release();
    void ShowGraphics(bool visible);
    bool IsFirstPointer(int pointerId) const;

    glm::vec2 _touchPosition{0.0f};
    Engine::UI::Touch _oneTouch;
    bool _isTouched = false;
    bool _keyboardTouched = false;
    int _pointerId = 0;  // the finger of the drag in progress
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
};

}  // namespace Game::Controls
