/*
 * Checks that the character lookup returns the entry for the saved key, falls back to key 0 when
 * that key is absent, and gives null for an empty map.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/States/GamePlayState.h"

namespace Game::States {
namespace {

TEST(PlayerChoiceTest, SavedCharacterOrCharacterZero) {
    std::map<int, Config::PlayerConfig::PlayerConfig> players;
    players[0].Body = "Body0";
    players[2].Body = "Body2";
    EXPECT_EQ(GamePlayState::ChoosePlayerConfig(players, 2)->Body, "Body2");
    EXPECT_EQ(GamePlayState::ChoosePlayerConfig(players, 7)->Body, "Body0");
    EXPECT_EQ(GamePlayState::ChoosePlayerConfig({}, 0), nullptr);
}

}  // namespace
}  // namespace Game::States
