#pragma once

#include <string>

#include "engine/UI/Graphic.h"

namespace Engine::UI {

// Shows an off-screen render target, named by the camera or texture that fills it.
class RawImage : public Graphic {
public:
    static void Register(Scene::ComponentRegistry& registry);

    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }

private:
    std::string texture_;
};

}  // namespace Engine::UI
