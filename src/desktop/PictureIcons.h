#pragma once

#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace Desktop {

// The pictures of the hotels list, the splash screen and the players gallery, drawn with ImGui
// primitives into a square: "HotelIcon1" to "HotelIcon3" the front of each hotel (the seaside inn,
// the city lodge, the palace), "PlayerIcon0" to "PlayerIcon4" each character's head in its own hair
// and outfit, and the attribute signs "AttributeCapacity" (a stack of rolls), "AttributeWalkSpeed"
// (a running shoe) and "AttributeRotateSpeed" (a turning arrow).
class PictureIcons {
public:
    static bool IsKnown(std::string_view name);
    // Fits the picture into the largest square centred in [min, max]; alpha scales its opacity.
    static void Draw(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max,
                     float alpha);
};

}  // namespace Desktop
