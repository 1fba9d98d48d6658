#include <gtest/gtest.h>

#include <string>

#include "HudGame.h"
#include "engine/UI/Text.h"
#include "game/GameConstants.h"
#include "game/UI/Hud/LevelUpHudMediator.h"
#include "game/UI/Hud/LevelUpHudView.h"

namespace Game::UI::Hud {
namespace {

using Testing::HudGame;

// The path the autoplay bot presses.
constexpr const char* kCloseButton = "Game/Canvas/LevelUpHud/Card/CloseButton";

class LevelUpHudTest : public HudGame {
protected:
    LevelUpHudView& Panel() { return At<LevelUpHudView>("Game/Canvas/LevelUpHud"); }
    std::string TextAt(const std::string& path) {
        return At<Engine::UI::Text>("Game/Canvas/LevelUpHud/" + path).GetText();
    }

    // One progress point from the spot of a purchase, flown all the way to the bar.
    void GrantOnePoint() {
        Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 1);
        RunSeconds(1.8f);
    }
};

TEST_F(LevelUpHudTest, PointThatCompletesTheLevelOpensThePanelAndClosingItPaysTheReward) {
    Start(1, 29, 40);
    GrantOnePoint();

    ASSERT_TRUE(Panel().IsActive());
    EXPECT_EQ(CountOpen<LevelUpHudMediator>(), 1);
    EXPECT_EQ(TextAt("Card/Title"), "LEVEL UP!");
    EXPECT_EQ(TextAt("Card/LvlBadge/LvlText"), "2");
    // The reward of the area that opens at level 1.
    EXPECT_EQ(TextAt("Card/RewardPill/RewardText"), std::string(GameConstants::CashIcon) + " 100");
    EXPECT_EQ(TextAt("Card/CloseButton/Label"), "CLAIM");
    EXPECT_EQ(Stored().LoadLvl(), 2);
    EXPECT_EQ(Model().Cash, 40);  // not paid before the panel closes
    EXPECT_EQ(Stored().Cash, 40);

    // The panel is on top of everything: a press on its button reaches the button.
    auto& input = runtime_->GetInput();
    input.LayoutCanvases();
    auto& button = Object(kCloseButton);
    const glm::vec2 point =
        Canvas().CanvasToScreen(button.GetComponent<Engine::UI::RectTransform>()->DrawnRect().Center());
    EXPECT_EQ(input.Raycast(point), &button);
    input.PointerDown(0, point);
    input.PointerUp(0, point);

    EXPECT_FALSE(Panel().IsActive());
    EXPECT_EQ(Model().Cash, 140);
    EXPECT_EQ(Stored().Cash, 140);
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/GamePlayHud/CashPill/CashText").GetText(), "140");
    // Pressed again (a stale click), it pays nothing more.
    At<Engine::UI::Button>(kCloseButton).Click();
    EXPECT_EQ(Model().Cash, 140);
}

TEST_F(LevelUpHudTest, PointOneShortOfTheThresholdOpensNothing) {
    Start(1, 28);
    GrantOnePoint();
    EXPECT_FALSE(Panel().IsActive());
    EXPECT_EQ(CountOpen<LevelUpHudMediator>(), 0);
    EXPECT_EQ(Stored().LoadLvl(), 1);
    EXPECT_EQ(Stored().LoadProgress(), 29);
}

TEST_F(LevelUpHudTest, ClosingTheButtonPaysEachOpenPanelOnce) {
    // Two levels reached before the first panel is claimed: each panel pays its own reward.
    Start(1, 69, 0);
    GrantOnePoint();  // 70: level 2, reward 100
    GrantOnePoint();  // 71: level 3, reward 200
    EXPECT_EQ(Stored().LoadLvl(), 3);
    EXPECT_EQ(CountOpen<LevelUpHudMediator>(), 2);
    EXPECT_EQ(TextAt("Card/LvlBadge/LvlText"), "3");
    EXPECT_EQ(TextAt("Card/RewardPill/RewardText"), std::string(GameConstants::CashIcon) + " 200");
    At<Engine::UI::Button>(kCloseButton).Click();
    EXPECT_FALSE(Panel().IsActive());
    EXPECT_EQ(Stored().Cash, 300);
}

TEST_F(LevelUpHudTest, LeavingTheHotelWithThePanelOpenStillPaysItsReward) {
    Start(1, 29, 10);
    GrantOnePoint();
    ASSERT_TRUE(Panel().IsActive());
    ChangeHotel();
    EXPECT_FALSE(Panel().IsActive());
    EXPECT_EQ(CountOpen<LevelUpHudMediator>(), 0);
    EXPECT_EQ(Stored().Cash, 110);
    EXPECT_EQ(Model().Cash, 110);  // the hotel played again reads it back
    // The button no longer answers the old hotel's screen.
    At<Engine::UI::Button>(kCloseButton).Click();
    EXPECT_EQ(Stored().Cash, 110);
}

}  // namespace
}  // namespace Game::UI::Hud
