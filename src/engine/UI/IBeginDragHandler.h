#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI {

// Implemented by components that want to know when a pointer that went down on it starts to move beyond the
// drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

}  // namespace Engine::UI
