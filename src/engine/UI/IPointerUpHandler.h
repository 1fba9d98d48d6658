#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI {

// Implemented by components that want to know when the pointer that went down on it is released, wherever it
// is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace Engine::UI
