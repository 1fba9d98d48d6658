#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI {

// Implemented by components that want to know when the pointer goes down on it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace Engine::UI
