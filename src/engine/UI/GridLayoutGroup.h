#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Component.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// Lays the active children out in rows of constraintCount cells, left to right and top to bottom,
// starting at the padding's top-left corner. Each cell gets cellSize; the children keep their pivots.
// With centerRows each row sits in the middle of the grid's width between the paddings instead.
class GridLayoutGroup : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    const glm::vec2& CellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    const glm::vec2& Spacing() const { return spacing_; }
    void SetSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    float PaddingLeft() const { return paddingLeft_; }
    float PaddingRight() const { return paddingRight_; }
    float PaddingTop() const { return paddingTop_; }
    float PaddingBottom() const { return paddingBottom_; }
    void SetPadding(float left, float right, float top, float bottom);
    // The fixed number of columns, at least 1.
    int ConstraintCount() const { return constraintCount_ < 1 ? 1 : constraintCount_; }
    void SetConstraintCount(int columns) { constraintCount_ = columns; }
    bool CenterRows() const { return centerRows_; }
    void SetCenterRows(bool center) { centerRows_ = center; }

    // The top-left corner of cell i relative to the grid's own top-left corner.
    glm::vec2 CellOrigin(int index) const;
    // Places the active children that have a RectTransform.
    void Apply();

private:
    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f, 0.0f};
    float paddingLeft_ = 0.0f;
    float paddingRight_ = 0.0f;
    float paddingTop_ = 0.0f;
    float paddingBottom_ = 0.0f;
    int constraintCount_ = 1;
    bool centerRows_ = false;
};

}  // namespace Engine::UI
