/*
 * Turns raw pointer and key input into calls on the UI components of one world. A press lays out
 * the canvases, raycasts them and stores the objects found in a record for that pointer; later
 * moves and the release address those objects, and the release raycasts again just to decide about
 * a click. Pointer and selection events go through Deliver, which first looks the target up in the
 * world's trees, since a handler may destroy objects. The canvas list is cached and searched again
 * when a version counter has changed. BeginFrame has to precede a frame's input, or key presses
 * and touch deltas run on from the frame before.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IScrollHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI {

using Scene::Component;
using Scene::GameObject;

namespace {

// The cast goes sideways from Component to an interface that need not be its base, so a component
// becomes a handler just by inheriting I. Disabled components do not count, which lets FindHandler
// pass on to a parent.
template <class I>
bool HasLiveHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object at or above `from` with a live component of interface I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        if (HasLiveHandler<I>(*o)) return o;
    }
    return nullptr;
}

// Calls every live component of interface I on the target, stopping if a handler takes the object
// out of the world.
template <class I, class F>
void Deliver(const EventSystem& events, GameObject* target, F&& call) {
    if (!target || !events.IsLive(target)) return;
    // Indexed, with the list read afresh each round: a handler may add or remove components, which
    // would invalidate iterators held across the call.
    for (std::size_t i = 0; i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        auto* handler = dynamic_cast<I*>(c);
        if (!handler || !c->IsActiveAndEnabled()) continue;
        call(*handler);
        if (!events.IsLive(target)) return;
    }
}

// Asks just for the component's own enabled flag; inactive objects are already left out by
// RaycastTree on its way down.
bool HasRaycastGraphic(const GameObject& object) {
    for (const auto& c : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic && graphic->Enabled() && graphic->RaycastTarget()) return true;
    }
    return false;
}

bool ClipsChildren(const GameObject& object) {
    const auto* scroll = object.GetComponent<ScrollRect>();
    return scroll && scroll->Enabled();
}

// Depth-first search in reverse drawing order: the last child's subtree is tried first and the
// object itself last, so the first hit is the topmost. The point is in canvas units, and an
// inactive object rules out its whole subtree.
GameObject* RaycastTree(GameObject& object, const glm::vec2& point) {
    if (!object.ActiveSelf()) return nullptr;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // Only an enabled ScrollRect clips. Under any other parent a child that sticks out of the
    // parent's rectangle can still be hit there.
    const bool childrenVisible = !(rt && ClipsChildren(object) && !rt->Contains(point));
    if (childrenVisible) {
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            if (GameObject* hit = RaycastTree(*object.Child(i), point)) return hit;
        }
    }
    if (rt && HasRaycastGraphic(object) && rt->Contains(point)) return &object;
    return nullptr;
}

// Compares addresses and never dereferences `object`, so the pointer may belong to an object that
// is already destroyed.
bool TreeContains(const GameObject& root, const GameObject* object) {
    if (&root == object) return true;
    for (const auto& child : root.Children()) {
        if (TreeContains(*child, object)) return true;
    }
    return false;
}

}  // namespace

EventSystem::EventSystem(Scene::World& world) : world_(world), screenSize_(Canvas::kDefaultScreenSize) {
    pointers_.reserve(10);
}

// Walks the trees of all scenes until the object turns up, so the cost grows with the size of the
// world. Being inactive does not matter here; only membership in a tree does.
bool EventSystem::IsLive(const GameObject* object) const {
    if (!object) return false;
    for (const auto& scene : world_.Scenes()) {
        for (const auto& root : scene->RootObjects()) {
            if (TreeContains(*root, object)) return true;
        }
    }
    return false;
}

void EventSystem::BeginFrame() {
    keysDownThisFrame_.clear();
    // Position, press position and the stored targets stay, as the pointer is still down. The
    // delta restarts at zero because PointerMove adds to it for the rest of the frame.
    for (auto& p : pointers_) {
        p.touch.phase = Touch::Phase::Stationary;
        p.touch.delta = glm::vec2(0.0f);
    }
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<Canvas*> found;
    FillRootCanvases(found);
    return found;
}

void EventSystem::FillRootCanvases(std::vector<Canvas*>& out) const {
    // Two counters are compared because the cached order depends both on the object trees and on
    // which canvases exist. A change that moves neither of them leaves canvases_ as it is.
    if (!canvasesFound_ || canvasesVersion_ != GameObject::HierarchyVersion() ||
        liveCanvasesVersion_ != Canvas::LiveVersion()) {
        // The live canvases of this world in the order of a walk over its trees: scene by scene,
        // parents before children, siblings and components in their order.
        std::size_t count = 0;
        for (Canvas* canvas : Canvas::Live()) {
            if (canvas->GetWorld() != &world_) continue;
            // The keys keep their lists from one search to the next.
            if (count == canvasKeys_.size()) canvasKeys_.emplace_back();
            CanvasKey& key = canvasKeys_[count++];
            key.canvas = canvas;
            key.path.clear();
            const GameObject& owner = canvas->Owner();
            const auto& components = owner.Components();
            for (std::size_t i = 0; i < components.size(); ++i) {
                if (components[i].get() == canvas) key.path.push_back(static_cast<int>(i));
            }
            // The path is gathered from the bottom up and reversed below. Component 3 of the
            // second child of the third root in scene 0 is pushed as 3, 1, 2, 0 and ends as 0, 2,
            // 1, 3.
            for (const GameObject* o = &owner; o; o = o->Parent()) key.path.push_back(o->SiblingIndex());
            const auto& scenes = world_.Scenes();
            for (std::size_t i = 0; i < scenes.size(); ++i) {
                if (scenes[i].get() == owner.GetScene()) key.path.push_back(static_cast<int>(i));
            }
            std::reverse(key.path.begin(), key.path.end());
        }
        // Drops keys left over from an earlier search that found more canvases; their canvas
        // pointers may be stale and must not reach the sort.
        canvasKeys_.resize(count);
        std::sort(canvasKeys_.begin(), canvasKeys_.end(),
                  [](const CanvasKey& a, const CanvasKey& b) { return a.path < b.path; });
        canvases_.clear();
        for (const CanvasKey& key : canvasKeys_) canvases_.push_back(key.canvas);
        canvasesVersion_ = GameObject::HierarchyVersion();
        liveCanvasesVersion_ = Canvas::LiveVersion();
        canvasesFound_ = true;
    }
    // The order between screens is no part of the hierarchy: looked at each time.
    out.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->IsRootCanvas()) out.push_back(canvas);
    }
    // Later canvases are drawn over earlier ones of the same order.
    std::reverse(out.begin(), out.end());
    // The sort must be stable to keep the reversed order among equals. With A, B, C in tree order
    // and sort orders 0, 1, 0, the reversal gives C, B, A and the sort B, C, A.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() > b->SortOrder(); });
}

void EventSystem::LayoutCanvases() {
    FillRootCanvases(layoutCanvases_);
    for (std::size_t i = 0; i < layoutCanvases_.size(); ++i) {
        Canvas* canvas = layoutCanvases_[i];
        canvas->SetScreenSize(screenSize_);
        canvas->Layout();
    }
}

// Works with the rectangles of the last layout and does not refresh them, which is why the pointer
// methods call LayoutCanvases first. Each canvas converts the screen point to its own units, and
// the first canvas with a hit ends the search.
GameObject* EventSystem::Raycast(const glm::vec2& screenPosition) const {
    FillRootCanvases(raycastCanvases_);
    for (Canvas* canvas : raycastCanvases_) {
        if (GameObject* hit = RaycastTree(canvas->Owner(), canvas->ScreenToCanvas(screenPosition)))
            return hit;
    }
    return nullptr;
}

EventSystem::PointerState* EventSystem::Find(int pointerId) {
    for (auto& p : pointers_) {
        if (p.touch.id == pointerId) return &p;
    }
    return nullptr;
}

const EventSystem::PointerState* EventSystem::Find(int pointerId) const {
    for (const auto& p : pointers_) {
        if (p.touch.id == pointerId) return &p;
    }
    return nullptr;
}

// Also null while the pointer is down if nothing there handled the press, or if a drag has
// cancelled it.
GameObject* EventSystem::PressedObject(int pointerId) const {
    const PointerState* state = Find(pointerId);
    return state && IsLive(state->press) ? state->press : nullptr;
}

// The delta is passed in because an event carries a single step, while touch.delta holds the sum
// over the frame.
PointerEventData EventSystem::MakeEvent(const PointerState& state, const glm::vec2& delta) const {
    PointerEventData event;
    event.pointerId = state.touch.id;
    event.position = state.touch.position;
    event.delta = delta;
    event.pressPosition = state.touch.pressPosition;
    event.pressed = state.press;
    event.dragging = state.dragging;
    return event;
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& screenPosition) {
    ++pointerDownCount_;
    LayoutCanvases();
    // Releasing the old press first keeps ids unique in pointers_, which Find and the erase in
    // Release rely on.
    if (Find(pointerId)) Release(pointerId, Find(pointerId)->touch.position);  // its release was missed

    PointerState state;
    state.touch.id = pointerId;
    state.touch.position = screenPosition;
    state.touch.pressPosition = screenPosition;
    state.touch.phase = Touch::Phase::Began;
    GameObject* hit = Raycast(screenPosition);
    state.click = FindHandler<IPointerClickHandler>(hit);
    state.press = FindHandler<IPointerDownHandler>(hit);
    // An object that handles clicks but not presses still counts as pressed, so it is reported by
    // PressedObject and can be cancelled by a drag.
    if (!state.press) state.press = state.click;
    state.drag = FindHandler<IDragHandler>(hit);
    if (!state.drag) state.drag = FindHandler<IBeginDragHandler>(hit);
    state.eligibleForClick = true;
    // Stored before any handler runs, so that handlers already see this pointer as down. A press
    // that hits nothing is stored too, with null targets, and counts as a touch.
    pointers_.push_back(state);

    // Pressing where there is no Selectable passes null and so clears the selection. This runs
    // before the pointer-down goes out, so an edited input field has ended its edit by then.
    SetSelected(FindHandler<Selectable>(hit));
    const PointerEventData event = MakeEvent(state, glm::vec2(0.0f));
    Deliver<IPointerDownHandler>(*this, state.press, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& screenPosition) {
    PointerState* current = Find(pointerId);
    if (!current) return;  // hovering: no events
    const glm::vec2 delta = screenPosition - current->touch.position;
    if (delta == glm::vec2(0.0f)) return;
    LayoutCanvases();
    // Looked up again because an element pointer into the vector does not outlive changes to it.
    current = Find(pointerId);
    current->touch.position = screenPosition;
    current->touch.delta += delta;
    current->touch.phase = Touch::Phase::Moved;

    GameObject* cancelled = nullptr;
    bool begins = false;
    // Measured from the press position, not from the last move. With the threshold at 10, a press
    // at (100, 100) and a move to (106, 100) covers 6 and starts nothing; going on to (106, 108)
    // makes the distance 10 and starts the drag, with an event delta of (0, 8).
    if (!current->dragging && current->drag &&
        glm::length(screenPosition - current->touch.pressPosition) >= dragThreshold_) {
        begins = true;
        current->dragging = true;
        // If the pressed object is also the drag target, the press stands, and a release over the
        // click handler still clicks after the drag.
        if (current->press && current->press != current->drag) {
            cancelled = current->press;
            current->press = nullptr;
            current->eligibleForClick = false;
        }
    }
    // Handlers get data from a copy, since they may press or release pointers and so change
    // pointers_ under `current`.
    const PointerState state = *current;
    if (!state.dragging) return;
    PointerEventData event = MakeEvent(state, delta);
    // The cancelled object gets its pointer-up before the drag begins, with itself as the pressed
    // object; the drag events that follow carry none.
    if (cancelled) {
        event.pressed = cancelled;
        Deliver<IPointerUpHandler>(*this, cancelled, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        event.pressed = nullptr;
    }
    if (begins)
        Deliver<IBeginDragHandler>(*this, state.drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    Deliver<IDragHandler>(*this, state.drag, [&](IDragHandler& h) { h.OnDrag(event); });
}

// Needs no pointer to be down and leaves pointers_ alone; the event has just the position and the
// scroll amount set.
void EventSystem::PointerScroll(const glm::vec2& screenPosition, const glm::vec2& notches) {
    if (notches == glm::vec2(0.0f)) return;
    LayoutCanvases();
    GameObject* target = FindHandler<IScrollHandler>(Raycast(screenPosition));
    PointerEventData event;
    event.position = screenPosition;
    event.scrollDelta = notches;
    Deliver<IScrollHandler>(*this, target, [&](IScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& screenPosition) {
    if (!Find(pointerId)) return;
    LayoutCanvases();
    Release(pointerId, screenPosition);
}

// The pointer must be down, as the result of Find is used unchecked, and the canvases must be laid
// out; both callers see to that.
void EventSystem::Release(int pointerId, const glm::vec2& screenPosition) {
    PointerState* current = Find(pointerId);
    const glm::vec2 delta = screenPosition - current->touch.position;
    current->touch.position = screenPosition;
    current->touch.delta += delta;
    const PointerState state = *current;
    const PointerEventData event = MakeEvent(state, delta);

    Deliver<IPointerUpHandler>(*this, state.press, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // The raycast comes after the pointer-up handlers, so it sees what they changed. Releasing
    // over another child of the same click handler still clicks, because the handlers are compared
    // and not the objects hit.
    if (state.eligibleForClick && state.click && IsLive(state.click) &&
        FindHandler<IPointerClickHandler>(Raycast(screenPosition)) == state.click) {
        Deliver<IPointerClickHandler>(*this, state.click,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (state.dragging)
        Deliver<IEndDragHandler>(*this, state.drag, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    // Erased last, so the pointer still counts as down during the handlers above. Erasing by id
    // works even if they have moved the elements.
    std::erase_if(pointers_, [pointerId](const PointerState& p) { return p.touch.id == pointerId; });
}

GameObject* EventSystem::Selected() const {
    return IsLive(selected_) ? selected_ : nullptr;
}

// selected_ changes before the callbacks, so Selected() called from OnDeselect already gives the
// new object. Selecting the same object again raises nothing, and a previous object that has left
// the world is skipped.
void EventSystem::SetSelected(GameObject* object) {
    if (object == selected_) return;
    GameObject* previous = selected_;
    selected_ = object;
    Deliver<Selectable>(*this, previous, [](Selectable& s) { s.OnDeselect(); });
    Deliver<Selectable>(*this, object, [](Selectable& s) { s.OnSelect(); });
}

void EventSystem::KeyDown(int key) {
    key = Key::Normalize(key);
    // Key codes are normalized first, so 'a' (97) while 'A' (65) is held counts as a repeat.
    // Repeats do not reach the input field either, so holding Backspace deletes once.
    if (GetKey(key)) return;  // repeat while held
    keysHeld_.push_back(key);
    keysDownThisFrame_.push_back(key);
    if (GameObject* selected = Selected()) {
        if (auto* field = selected->GetComponent<InputField>(); field && field->IsFocused()) {
            if (key == Key::Backspace) field->Backspace();
            if (key == Key::Return) field->Submit();
        }
    }
    // Raised after the field has handled the key, so on Return a listener runs when the edit has
    // been submitted.
    onKeyDown.Invoke(key);
}

// keysDownThisFrame_ is left alone: a key pressed and released within one frame still shows in
// GetKeyDown until the next BeginFrame.
void EventSystem::KeyUp(int key) {
    key = Key::Normalize(key);
    std::erase(keysHeld_, key);
}

bool EventSystem::GetKey(int key) const {
    return std::find(keysHeld_.begin(), keysHeld_.end(), Key::Normalize(key)) != keysHeld_.end();
}

bool EventSystem::GetKeyDown(int key) const {
    return std::find(keysDownThisFrame_.begin(), keysDownThisFrame_.end(), Key::Normalize(key)) !=
           keysDownThisFrame_.end();
}

// Text is dropped unless the selected object has a focused InputField; being selected is not
// enough.
void EventSystem::TextInput(std::string_view utf8) {
    if (GameObject* selected = Selected()) {
        if (auto* field = selected->GetComponent<InputField>(); field && field->IsFocused())
            field->AppendText(utf8);
    }
}

}  // namespace Engine::UI
