/*
 * Reads the back buffer of the default framebuffer into tightly packed RGB bytes, turns the rows
 * top to bottom, and saves them as a PNG on request. An empty capture is a valid object that
 * WritePng reports as a failure.
 */
#include "desktop/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "desktop/Gl.h"
#include "engine/Core/Log.h"

namespace Desktop {

Screenshot Screenshot::Capture(const glm::ivec2& size) {
    Screenshot shot;
    // A negative side becomes 0, so the size products below cannot wrap around.
    shot.size_ = glm::max(size, glm::ivec2(0));
    const std::size_t row = static_cast<std::size_t>(shot.size_.x) * 3;
    shot.pixels_.resize(row * static_cast<std::size_t>(shot.size_.y));
    if (shot.pixels_.empty()) return shot;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad a 5 pixel row from 15 to 16 bytes and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, shot.size_.x, shot.size_.y, GL_RGB, GL_UNSIGNED_BYTE, shot.pixels_.data());
    // OpenGL reads from the bottom row up.
    std::vector<unsigned char> swap(row);
    // For height 5, rows 0 and 1 trade places with 4 and 3; row 2 stays.
    for (int y = 0; y < shot.size_.y / 2; ++y) {
        unsigned char* a = shot.pixels_.data() + row * static_cast<std::size_t>(y);
        unsigned char* b = shot.pixels_.data() + row * static_cast<std::size_t>(shot.size_.y - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return shot;
}

bool Screenshot::WritePng(const std::filesystem::path& file) const {
    if (pixels_.empty() || !stbi_write_png(file.c_str(), size_.x, size_.y, 3, pixels_.data(), size_.x * 3)) {
        Engine::Core::Log::Error("cannot write screenshot " + file.string());
        return false;
    }
    return true;
}

}  // namespace Desktop
