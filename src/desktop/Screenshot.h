#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace Desktop {

// The pixels of the picture just drawn (before it is shown), as RGB rows from the top.
class Screenshot {
public:
    static Screenshot Capture(const glm::ivec2& size);
    // Writes a PNG; answers false (and logs) when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;

    const glm::ivec2& Size() const { return size_; }
    const std::vector<unsigned char>& Pixels() const { return pixels_; }

private:
    glm::ivec2 size_{0};
    std::vector<unsigned char> pixels_;
};

}  // namespace Desktop
