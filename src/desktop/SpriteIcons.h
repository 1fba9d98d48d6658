#pragma once

#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace Desktop {

// The small sprites of the screens, drawn with ImGui primitives into a square: "CashIcon" a green
// banknote, "AdsIcon" a play-button badge, "ClockIcon" a clock face; the white glyphs of the sign
// badges "LockIcon" (a padlock), "PlusIcon" and "UpgradeIcon" (an up arrow); "StarCircle" a gold
// progress coin with a star; "RoomStyleWarm" and "RoomStyleCool" (any "RoomStyle…") a small
// picture of a room in that interior style; the pictures of PictureIcons. Other names are a
// neutral rounded square.
class SpriteIcons {
public:
    static bool IsKnown(std::string_view name);
    // Fits the icon into the largest square centred in [min, max]; alpha scales its opacity.
    static void Draw(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max,
                     float alpha);
};

}  // namespace Desktop
