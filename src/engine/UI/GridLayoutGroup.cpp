/*
 * Places child rectangles in a grid of fixed columns when Apply is called; the setters only store
 * values, so a change shows after the next Apply. Apply takes each cell's corner from CellOrigin
 * and adds the row's centring shift and the child's pivot offset.
 */
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

void GridLayoutGroup::Register(Scene::ComponentRegistry& registry) {
    registry.Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("paddingLeft", &GridLayoutGroup::paddingLeft_)
        .Field("paddingRight", &GridLayoutGroup::paddingRight_)
        .Field("paddingTop", &GridLayoutGroup::paddingTop_)
        .Field("paddingBottom", &GridLayoutGroup::paddingBottom_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_)
        .Field("centerRows", &GridLayoutGroup::centerRows_);
}

void GridLayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    paddingLeft_ = left;
    paddingRight_ = right;
    paddingTop_ = top;
    paddingBottom_ = bottom;
}

glm::vec2 GridLayoutGroup::CellOrigin(int index) const {
    // ConstraintCount() rather than the raw field, which may be 0 or less and would break the
    // division. With 3 columns, cells of 100, spacing 10, left padding 20 and top padding 5, index
    // 4 is column 1, row 1, at (130, 115).
    const int columns = ConstraintCount();
    const int column = index % columns;
    const int row = index / columns;
    return {paddingLeft_ + static_cast<float>(column) * (cellSize_.x + spacing_.x),
            paddingTop_ + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
}

void GridLayoutGroup::Apply() {
    // Counted ahead because centring the last row needs the total. The test must match the one in
    // the placing loop, where skipped children leave no gap.
    int count = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Scene::GameObject* child = Owner().Child(i);
        if (child->ActiveSelf() && child->GetComponent<RectTransform>()) ++count;
    }
    const int columns = ConstraintCount();
    const RectTransform* own = Owner().GetComponent<RectTransform>();
    const float inner = own ? own->Size().x - paddingLeft_ - paddingRight_ : 0.0f;
    // How far a row of n cells moves right to sit in the middle of the grid.
    const auto rowShift = [&](int row) {
        if (!centerRows_ || !own) return 0.0f;
        // The last row may be short: 5 children in 3 columns leave 2 in row 1. With cells of 100
        // and spacing 10 they are 210 wide, so an inner width of 400 shifts them by 95. A row
        // wider than the grid is not shifted and starts at the left padding.
        const int n = std::min(columns, count - row * columns);
        const float width = static_cast<float>(n) * cellSize_.x + static_cast<float>(n - 1) * spacing_.x;
        return std::max(0.0f, (inner - width) * 0.5f);
    };
    int index = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Scene::GameObject* child = Owner().Child(i);
        if (!child->ActiveSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // Anchored at the grid's top-left corner, so the anchored position is the offset inside the grid.
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt->SetSizeDelta(cellSize_);
        // Adding size times pivot keeps the cell's top-left corner in place for any pivot: a
        // corner at (130, 115) with a centred pivot and cells of 100 gives (180, 165).
        rt->SetAnchoredPosition(CellOrigin(index) + glm::vec2(rowShift(index / columns), 0.0f) +
                                cellSize_ * rt->Pivot());
        ++index;
    }
}

}  // namespace Engine::UI
