#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI {

// Implemented by components that want to know when a dragging pointer is released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace Engine::UI
