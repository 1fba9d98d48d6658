/*
 * Checks that level thresholds are running sums of area rewards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Level/Core/LevelView.h"

namespace Game::Level::Core {
namespace {

TEST(LevelViewTest, ThresholdsAddUpTheRewardsOfEachAreaAndBelow) {
    LevelView view;
    for (int area : {1, 2, 3}) view.AddLvl(area);
    view.AddReward(1, 10);
    view.AddReward(1, 15);
    view.AddReward(1, 5);  // the toilet block
    view.AddReward(2, 40);

    // Three areas give four levels. Area 1 sums to 10 + 15 + 5 = 30, area 2 adds 40, and area 3
    // adds nothing, so it stays at 70.
    EXPECT_EQ(view.MaxLevels(), 4);
    EXPECT_EQ(view.MaxProgress(0), 0);
    EXPECT_EQ(view.MaxProgress(1), 30);
    EXPECT_EQ(view.MaxProgress(2), 70);
    EXPECT_EQ(view.MaxProgress(3), 70);
    EXPECT_EQ(view.MaxProgress(4), 70);

    EXPECT_THROW(view.AddLvl(2), std::invalid_argument);
    EXPECT_THROW(view.AddReward(7, 1), std::invalid_argument);
}

}  // namespace
}  // namespace Game::Level::Core
