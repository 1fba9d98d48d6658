#pragma once

#include <glm/glm.hpp>

namespace Desktop {

// An off-screen picture: a framebuffer with a colour texture and a 24-bit depth buffer.
class RenderTarget {
public:
    explicit RenderTarget(const glm::ivec2& size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    const glm::ivec2& Size() const { return size_; }
    unsigned Texture() const { return texture_; }
    unsigned Framebuffer() const { return framebuffer_; }
    // Makes the target the place drawing goes to, with its viewport.
    void Bind() const;

private:
    glm::ivec2 size_;
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    unsigned depth_ = 0;
};

}  // namespace Desktop
