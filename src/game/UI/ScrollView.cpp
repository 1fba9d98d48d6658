/*
 * Fits a scroll list's content to its grid rows and announces the start of a drag through
 * ON_SCROLL. SetContainerSize counts the cells when it is called, so call it again after adding or
 * removing some.
 */
#include "game/UI/ScrollView.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "game/Logger/Log.h"

namespace Game::UI {

void ScrollView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ScrollView>("ScrollView")
        .Field("_content", &ScrollView::_content)
        .Field("_layoutGroup", &ScrollView::_layoutGroup);
}

void ScrollView::SetContainerSize() {
    if (!_content || !_layoutGroup) {
        Logger::Log::Error("ScrollView " + Owner().Path() + ": content or layout group not set");
        return;
    }
    const auto cells = static_cast<float>(_content->Owner().ChildCount());
    const auto columns = static_cast<float>(_layoutGroup->ConstraintCount());
    // A part-filled last row counts whole: 7 cells in 3 columns make 3 rows.
    const float rows = std::ceil(cells / columns);
    const Engine::UI::GridLayoutGroup& grid = *_layoutGroup;
    // With no cells this leaves the padding less one spacing.
    const float height = grid.CellSize().y * rows + grid.PaddingTop() + grid.Spacing().y * (rows - 1.0f) +
                         grid.PaddingBottom();
    // Axis 1 is the vertical one.
    _content->SetSizeWithCurrentAnchors(1, height);
}

void ScrollView::OnBeginDrag() {
    ON_SCROLL.Invoke();
}

void ScrollView::OnBeginDrag(const Engine::UI::PointerEventData& /*event*/) {
    OnBeginDrag();
}

}  // namespace Game::UI
