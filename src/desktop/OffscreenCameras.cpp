/*
 * Keeps one render target per picture name between calls and has the caller's draw callback fill
 * it, so a picture whose size stays the same is drawn without new GL objects. Names not met in a
 * call lose their target at its end.
 */
#include "desktop/OffscreenCameras.h"

#include <set>

#include "desktop/Gl.h"
#include "desktop/RenderTarget.h"
#include "engine/Render/Camera.h"

namespace Desktop {

OffscreenCameras::OffscreenCameras() = default;

OffscreenCameras::~OffscreenCameras() = default;

void OffscreenCameras::Render(const std::vector<const Engine::Render::Camera*>& cameras,
                              const glm::ivec2& framebufferSize, const DrawView& draw) {
    std::set<std::string, std::less<>> used;
    for (const Engine::Render::Camera* camera : cameras) {
        if (camera->targetTexture.empty()) continue;
        if (!used.insert(camera->targetTexture).second) continue;  // one camera per picture
        // In a 1920 by 1080 window a camera asking for 0 by 256 gets 1080 by 256, and one asking
        // for 0 by 0 a 1080 square.
        const glm::ivec2 size{camera->targetWidth > 0 ? camera->targetWidth : framebufferSize.y,
                              camera->targetHeight > 0 ? camera->targetHeight : framebufferSize.y};
        auto& target = targets_[camera->targetTexture];
        if (!target || target->Size() != size) target = std::make_unique<RenderTarget>(size);
        target->Bind();
        draw(*camera, size);
    }
    // A picture whose camera went away is released.
    std::erase_if(targets_, [&](const auto& entry) { return !used.contains(entry.first); });
    // The viewport stays that of the last picture, so the caller must set its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

unsigned OffscreenCameras::Texture(std::string_view name) const {
    const auto found = targets_.find(name);
    return found == targets_.end() ? 0u : found->second->Texture();
}

}  // namespace Desktop
