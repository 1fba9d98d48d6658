#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/UI/Key.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Touch.h"

namespace Engine::Scene {
class GameObject;
class World;
}  // namespace Engine::Scene

namespace Engine::UI {

class Canvas;

// Routes the pointer and the keyboard to the screen widgets of a world. The window front end and
// headless code feed it the same way: PointerDown/PointerMove/PointerUp with a pointer id and a
// screen position, KeyDown/KeyUp, TextInput.
//
// A press hits the topmost widget under the pointer that has a raycast-target graphic: canvases by
// sort order (then later ones first), and inside a canvas later siblings and children before what
// they cover; inactive objects are skipped, and scroll lists hide what lies outside their viewport.
// From the hit object the event goes up the hierarchy to the nearest object with a live component
// that handles it; every such component of that object gets it. The object a pointer went down on gets
// its pointer-up; a click goes out when the pointer is released over the same click handler; drags go
// to the nearest drag handler once the pointer has moved dragThreshold pixels, and starting a drag on
// another object than the pressed one cancels the press (a scroll list takes over from its cells).
//
// Objects are never reached through a stale pointer: before each delivery the event system checks
// that the object is still in the world.
class EventSystem {
public:
    explicit EventSystem(Scene::World& world);
    Scene::World& World() const { return world_; }
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Call once per frame before the frame's input: ends the "this frame" key presses and marks the
    // touches stationary.
    void BeginFrame();

    // The screen size in pixels, handed to every root canvas when the canvases are laid out.
    const glm::vec2& ScreenSize() const { return screenSize_; }
    void SetScreenSize(const glm::vec2& size) { screenSize_ = size; }
    // Hands the screen size to the root canvases and lays them out. Pointer events do this first.
    void LayoutCanvases();
    // The active root canvases, the one drawn on top first.
    std::vector<Canvas*> RootCanvases() const;

    void PointerDown(int pointerId, const glm::vec2& screenPosition);
    void PointerMove(int pointerId, const glm::vec2& screenPosition);
    void PointerUp(int pointerId, const glm::vec2& screenPosition);
    // A mouse wheel turned by `notches` (y up) with the pointer at screenPosition: the nearest
    // scroll handler at or above the widget there moves.
    void PointerScroll(const glm::vec2& screenPosition, const glm::vec2& notches);
    // How many pointer presses arrived since the event system was made.
    std::uint64_t PointerDownCount() const { return pointerDownCount_; }

    // The object of the topmost raycast-target graphic under a screen point, if any.
    Scene::GameObject* Raycast(const glm::vec2& screenPosition) const;
    // The object a pointer went down on (the receiver of its pointer-up), if it is down.
    Scene::GameObject* PressedObject(int pointerId) const;

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The pointers that are down, in the order they went down.
    int TouchCount() const { return static_cast<int>(pointers_.size()); }
    const Touch& GetTouch(int index) const { return pointers_.at(static_cast<std::size_t>(index)).touch; }
    // The first pointer that is down, none when there is none.
    const Touch* FirstTouch() const { return pointers_.empty() ? nullptr : &pointers_.front().touch; }

    void KeyDown(int key);
    void KeyUp(int key);
    // Held now / went down in this frame.
    bool GetKey(int key) const;
    bool GetKeyDown(int key) const;
    // Typed text (UTF-8) for the input field being edited.
    void TextInput(std::string_view utf8);
    // Raised for every key that goes down (not for repeats while held).
    Core::Signal<int> onKeyDown;

    // The last widget pressed (the nearest selectable at or above the hit object), if still live.
    Scene::GameObject* Selected() const;
    void SetSelected(Scene::GameObject* object);

    // Whether an object is still part of the world (not destroyed or detached).
    bool IsLive(const Scene::GameObject* object) const;

private:
    struct PointerState {
        Touch touch;
        Scene::GameObject* press = nullptr;
        Scene::GameObject* click = nullptr;
        Scene::GameObject* drag = nullptr;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    PointerState* Find(int pointerId);
    const PointerState* Find(int pointerId) const;
    PointerEventData MakeEvent(const PointerState& state, const glm::vec2& delta) const;
    void Release(int pointerId, const glm::vec2& screenPosition);
    // RootCanvases into `out`, from the canvases of the world found again only after the hierarchy
    // changed: pointer events lay out and hit-test the canvases many times a frame.
    void FillRootCanvases(std::vector<Canvas*>& out) const;

    Scene::World& world_;
    glm::vec2 screenSize_;
    float dragThreshold_ = 10.0f;
    std::vector<PointerState> pointers_;
    std::vector<int> keysHeld_;
    std::vector<int> keysDownThisFrame_;
    Scene::GameObject* selected_ = nullptr;
    std::uint64_t pointerDownCount_ = 0;
    // The live canvases of the world in tree order, as of the hierarchy and canvas versions kept.
    struct CanvasKey {
        Canvas* canvas = nullptr;
        std::vector<int> path;  // scene, sibling indices from the root down, component index
    };
    mutable std::vector<CanvasKey> canvasKeys_;
    mutable std::vector<Canvas*> canvases_;
    mutable std::uint64_t canvasesVersion_ = 0;
    mutable std::uint64_t liveCanvasesVersion_ = 0;
    mutable bool canvasesFound_ = false;
    // Scratch lists of the layout and the raycast (a layout pass does not raycast, nor the reverse).
    std::vector<Canvas*> layoutCanvases_;
    mutable std::vector<Canvas*> raycastCanvases_;
};

}  // namespace Engine::UI
