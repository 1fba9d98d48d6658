#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI {

// Implemented by components that want to know when the pointer is released over the object it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace Engine::UI
