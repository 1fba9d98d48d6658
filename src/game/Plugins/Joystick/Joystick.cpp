/*
 * Turns one finger's drag, or held keys, into a horizontal and a vertical value between -1 and 1.
 * Pointer events go through HandleDrag, which starts the drag on the first movement and keeps its
 * pointer id until Release or OnDisable ends it. Update feeds the key direction into the same two
 * outputs, but a finger drag takes precedence. Ending either input leaves the outputs at their
 * last values.
 */
#include "game/Plugins/Joystick/Joystick.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Logger/Log.h"

namespace Game::Controls {

using Engine::UI::RectTransform;

namespace {

RectTransform* RectOf(Engine::Scene::GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Joystick::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<Joystick>("Joystick")
        .Field("_maxRadius", &Joystick::_maxRadius)
        .Required("_background", &Joystick::_background)
        .Required("_handle", &Joystick::_handle)
        .Field("_joystickVisibility", &Joystick::_joystickVisibility);
}

void Joystick::Awake() {
    // The negated test also catches NaN, which a plain "<= 0" would let through; HandleDrag
    // repeats it before dividing by the radius.
    if (!(_maxRadius > 0.0f))
        Logger::Log::Error("Joystick: _maxRadius must be positive; the stick stays idle");
}

void Joystick::OnStart() {
    ShowGraphics(_isTouched);
}

void Joystick::SetEnabled(bool enabled) {
    if (!enabled) Release();
    Component::SetEnabled(enabled);
}

// Disabling through the component flag or deactivating the object ends the drag the same way.
void Joystick::OnDisable() {
    _keyboardTouched = false;
    _isTouched = false;
    // This also runs while scenes are torn down, when the graphics may already be gone.
    const Engine::Scene::World* world = GetWorld();
    if (!world || !world->GetRuntime()) return;
    const Engine::UI::EventSystem& input = world->GetRuntime()->GetInput();
    if (input.IsLive(_background) && input.IsLive(_handle)) ShowGraphics(false);
}

void Joystick::OnPointerDown(const Engine::UI::PointerEventData& event) {
    ON_FIRST_TOUCH.Invoke();
    // A handler may have turned the stick off.
    if (!IsActiveAndEnabled()) return;
    HandleDrag(event);
}

void Joystick::OnDrag(const Engine::UI::PointerEventData& event) {
    HandleDrag(event);
}

void Joystick::OnPointerUp(const Engine::UI::PointerEventData& event) {
    // Lifting another finger leaves the drag alone.
    if (_isTouched && event.pointerId == _pointerId) Release();
}

bool Joystick::IsFirstPointer(int pointerId) const {
    // Once a drag runs, its stored id decides, even if the device's first touch changes. Before
    // that, only the first touch may start one.
    if (_isTouched) return pointerId == _pointerId;
    const Engine::UI::Touch* first = Engine::Runtime::Of(*this).GetInput().FirstTouch();
    return first && first->id == pointerId;
}

void Joystick::HandleDrag(const Engine::UI::PointerEventData& event) {
    // An event without movement is dropped, so a still press shows nothing and leaves the outputs
    // as they were.
    if (!(_maxRadius > 0.0f) || event.delta == glm::vec2(0.0f) || !IsFirstPointer(event.pointerId)) return;
    RectTransform* base = RectOf(_background);
    RectTransform* handle = RectOf(_handle);
    if (!base || !handle) return;

    const Engine::UI::Touch* first = Engine::Runtime::Of(*this).GetInput().FirstTouch();
    if (first && first->id == event.pointerId) {
        _oneTouch = *first;
    } else {
        _oneTouch.id = event.pointerId;
        _oneTouch.position = event.position;
        _oneTouch.delta = event.delta;
    }
    _touchPosition = _oneTouch.position;
    const glm::vec2 point = base->ScreenToCanvas(_touchPosition);

    if (!_isTouched) {
        _isTouched = true;
        _pointerId = event.pointerId;
        ShowGraphics(true);
        // The base moves under the finger only when the drag starts; later events measure their
        // offset from that spot.
        base->SetPivotPosition(point);
    }

    glm::vec2 offset = point - base->PivotPosition();
    const float length = glm::length(offset);
    // With _maxRadius 60, an offset of (90, 120) has length 150 and shrinks by 0.4 to (36, 48),
    // giving Horizontal 0.6 and Vertical -0.8.
    if (length > _maxRadius) offset *= _maxRadius / length;
    handle->SetPivotPosition(base->PivotPosition() + offset);
    // Canvas y grows downward; the stick's Vertical grows upward.
    _horizontal = std::clamp(offset.x / _maxRadius, -1.0f, 1.0f);
    _vertical = std::clamp(-offset.y / _maxRadius, -1.0f, 1.0f);
}

void Joystick::Release() {
    _isTouched = false;
    ShowGraphics(false);
}

void Joystick::ShowGraphics(bool visible) {
    const bool shown = visible && _joystickVisibility;
    if (_background) _background->SetActive(shown);
    if (_handle) _handle->SetActive(shown);
}

void Joystick::Update() {
    Engine::Scene::World* world = GetWorld();
    if (!world || !world->GetRuntime()) return;
    const auto& stick = world->GetRuntime()->GetVirtualStick();
    // Only while keys are held, so a stick set by hand (tests, tools) is not overwritten.
    if (stick.active || _keyboardTouched) SetKeyboardStick(stick.x, stick.y, stick.active);
}

void Joystick::SetKeyboardStick(float x, float y, bool active) {
    if (!IsActiveAndEnabled()) {
        _keyboardTouched = false;
        return;
    }
    // The flag follows the keys even during a finger drag, while the outputs stay with the finger.
    // When the keys go up, Update makes one last call with active false, which clears it.
    _keyboardTouched = active;
    if (!active || _isTouched) return;
    glm::vec2 direction{x, y};
    const float length = glm::length(direction);
    // A diagonal (1, 1) becomes about (0.71, 0.71); shorter input keeps its strength, and a zero
    // length is not divided by.
    if (length > 1.0f) direction /= length;
    _horizontal = std::clamp(direction.x, -1.0f, 1.0f);
    _vertical = std::clamp(direction.y, -1.0f, 1.0f);
}

}  // namespace Game::Controls
