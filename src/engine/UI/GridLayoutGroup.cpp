/*
 * Places child rectangles on a grid with a fixed number of columns. Apply walks the owner's
 * children in order and writes anchors, size and position into each RectTransform, taking the
 * cell's corner from CellOrigin. The setters only store values, so a changed setting reaches the
 * children through Apply.
 */
#include "engine/UI/GridLayoutGroup.h"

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
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

void GridLayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    paddingLeft_ = left;
    paddingRight_ = right;
    paddingTop_ = top;
    paddingBottom_ = bottom;
}

// With 3 columns, cells of 100 by 100, spacing 10 and padding 5, index 4 is column 1, row 1, so
// the origin is (115, 115).
glm::vec2 GridLayoutGroup::CellOrigin(int index) const {
    // Goes through the accessor, not the field: its minimum of 1 keeps the division below from
    // dividing by zero.
    const int columns = ConstraintCount();
    const int column = index % columns;
    const int row = index / columns;
    return {paddingLeft_ + static_cast<float>(column) * (cellSize_.x + spacing_.x),
            paddingTop_ + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
}

void GridLayoutGroup::Apply() {
    int index = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Scene::GameObject* child = Owner().Child(i);
        // Skipped children do not advance index, so they leave no gap in the grid.
        if (!child->ActiveSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // Anchored at the grid's top-left corner, so the anchored position is the offset inside the grid.
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt->SetSizeDelta(cellSize_);
        // The position places the pivot, not the corner: a centred pivot in a 100-wide cell adds
        // 50.
        rt->SetAnchoredPosition(CellOrigin(index) + cellSize_ * rt->Pivot());
        ++index;
    }
}

}  // namespace Engine::UI
