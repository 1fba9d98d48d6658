#include <gtest/gtest.h>

#include "game/Utils/ColorUtil.h"

namespace Game::Utils {
namespace {

TEST(ColorUtilTest, WrapsTextInAnUpperCaseRgbaTag) {
    EXPECT_EQ(ColorUtil::ColorString("5", {0, 1, 0, 1}), "<color=#00FF00FF>5</color>");
    EXPECT_EQ(ColorUtil::ColorString("x", {1, 0, 0, 1}), "<color=#FF0000FF>x</color>");
    // Channels round to the nearest step and stay within 0..255.
    EXPECT_EQ(ColorUtil::ColorString("", {0.5f, 2.0f, -1.0f, 0.1f}), "<color=#80FF001A></color>");
}

}  // namespace
}  // namespace Game::Utils
