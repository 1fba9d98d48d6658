#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Render {
class Camera;
}

namespace Desktop {

class RenderTarget;

// The off-screen pictures that cameras with a target texture draw into (the players gallery's live
// preview): one framebuffer object per picture name, made or resized as its camera asks and let go
// once no camera fills it. Needs the window's OpenGL context to be current.
class OffscreenCameras {
public:
    // Draws the camera's view of the world into the bound target, whose size is given.
    using DrawView = std::function<void(const Engine::Render::Camera& camera, const glm::ivec2& size)>;

    OffscreenCameras();
    ~OffscreenCameras();
    OffscreenCameras(const OffscreenCameras&) = delete;
    OffscreenCameras& operator=(const OffscreenCameras&) = delete;

    // Every camera with a target texture draws into its picture; the first one of a name wins. A
    // side of 0 takes the window's height. Framebuffer 0 is bound again afterwards.
    void Render(const std::vector<const Engine::Render::Camera*>& cameras, const glm::ivec2& framebufferSize,
                const DrawView& draw);
    // The texture of a picture drawn in the last Render; 0 when none has that name.
    unsigned Texture(std::string_view name) const;
    std::size_t Count() const { return targets_.size(); }

private:
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> targets_;
};

}  // namespace Desktop
