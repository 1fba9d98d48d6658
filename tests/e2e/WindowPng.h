#pragma once

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace E2e {

// A picture the game wrote (--screenshot), as RGB rows from the top; empty when unreadable.
struct Png {
    int width = 0;
    int height = 0;
    std::set<unsigned> colors;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[static_cast<std::size_t>((y * width + x) * 3)]; }

    // Pixels in [x0, x1) x [y0, y1) whose colour passes `match`.
    template <class Match>
    int Count(int x0, int y0, int x1, int y1, Match match) const {
        int count = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                const unsigned char* p = At(x, y);
                if (match(p[0], p[1], p[2])) ++count;
            }
        return count;
    }
};

inline Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
    if (!pixels) return png;
    png.rgb.assign(pixels, pixels + png.width * png.height * 3);
    for (int i = 0; i < png.width * png.height; ++i) {
        const unsigned char* p = pixels + i * 3;
        png.colors.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    return png;
}

}  // namespace E2e
