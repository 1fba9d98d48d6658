/*
 * Plays the HudGame hotel and checks the gameplay bar: its wallet, level and progress, its menu
 * buttons and the touches it lets through. Most tests start from a stored record, change the
 * model, fire the matching notice and read the drawn texts back by object path. Saving and firing
 * are separate steps, and the save comes first so that whoever answers the notice finds the new
 * values. The progress text and fill rules are also checked as static functions, without a game.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudGame.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/UI/Hud/GamePlayHudMediator.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/HotelsHudView.h"
#include "game/UI/Hud/LevelUpHudView.h"

namespace Game::UI::Hud {
namespace {

using Testing::HudGame;

class GamePlayHudTest : public HudGame {
protected:
    GamePlayHudView& Bar() { return At<GamePlayHudView>("Game/Canvas/GamePlayHud"); }
    std::string TextAt(const std::string& path) {
        return At<Engine::UI::Text>("Game/Canvas/GamePlayHud/" + path).GetText();
    }
    float Fill() {
        return At<Engine::UI::Image>("Game/Canvas/GamePlayHud/LevelPanel/ProgressBar/ProgressFill")
            .FillAmount();
    }
};

// Being on the last level decides the MAX text, not a full bar: 30 of 30 on level 1 of 3 still
// reads "30/30". On level 3 of 3, 75 of 70 reads "MAX" and the fill stays at 1 instead of 75/70.
TEST(GamePlayHudViewTest, ProgressReadsAgainstTheCumulativeThresholdAndMaxOnTheLastLevel) {
    const struct {
        int progress, maxProgress, lvl, maxLevels;
        const char* text;
        float fill;
    } cases[] = {
        {37, 50, 2, 4, "37/50", 0.74f}, {0, 30, 1, 3, "0/30", 0.0f}, {30, 30, 1, 3, "30/30", 1.0f},
        {70, 70, 3, 3, "MAX", 1.0f},    {75, 70, 3, 3, "MAX", 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamePlayHudView::ProgressText(c.progress, c.maxProgress, c.lvl, c.maxLevels), c.text);
        EXPECT_FLOAT_EQ(GamePlayHudView::ProgressFill(c.progress, c.maxProgress, c.lvl, c.maxLevels), c.fill)
            << c.text;
    }
}

TEST_F(GamePlayHudTest, PlayOpensTheBarWithTheWalletLevelAndProgress) {
    Start(1, 29, 1500);
    EXPECT_TRUE(Bar().IsActive());
    EXPECT_FALSE(At<LevelUpHudView>("Game/Canvas/LevelUpHud").IsActive());
    EXPECT_EQ(CountOpen<GamePlayHudMediator>(), 1);
    EXPECT_EQ(Bar().MaxLevels, 3);
    EXPECT_EQ(Bar().MaxProgress, 30);

    EXPECT_EQ(TextAt("CashPill/CashText"), "1.5k");
    EXPECT_EQ(At<Engine::UI::Image>("Game/Canvas/GamePlayHud/CashPill/CashIcon").Sprite(), "CashIcon");
    EXPECT_EQ(TextAt("LevelPanel/LevelBadge/LvlText"), "1");
    EXPECT_EQ(TextAt("LevelPanel/ProgressBar/ProgressText"), "29/30");
    EXPECT_FLOAT_EQ(Fill(), 29.0f / 30.0f);

    // Every change notice of the record redraws.
    Model().Cash = 2'350'000;
    // Cash was assigned directly, so the notice is sent by hand; 2,350,000 then reads "2.35m".
    Model().SetChanged();
    EXPECT_EQ(TextAt("CashPill/CashText"), "2.35m");
}

TEST_F(GamePlayHudTest, NewLevelTakesItsThresholdAndTheLastLevelReadsMax) {
    Start(1, 30);
    // The new level is in the model before the event goes out. Progress is not reset by a level:
    // the 30 points stay and are read against the next total, 30 + 40 = 70.
    Model().SaveLvl(2);
    Manager().FireLevelChanged(2);
    EXPECT_EQ(Bar().MaxProgress, 70);
    EXPECT_EQ(TextAt("LevelPanel/ProgressBar/ProgressText"), "30/70");
    EXPECT_EQ(TextAt("LevelPanel/LevelBadge/LvlText"), "2");

    Model().SaveLvl(3);
    Model().SaveProgress(70);
    Manager().FireLevelChanged(3);
    EXPECT_EQ(TextAt("LevelPanel/ProgressBar/ProgressText"), "MAX");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(GamePlayHudTest, HotelsButtonWaitsForTheElevatorOutsideADebugBuild) {
    Start(1, 0, 0, /*debugBuild=*/false);
    auto& hotels = Object("Game/Canvas/GamePlayHud/MenuButtons/HotelsButton");
    EXPECT_FALSE(hotels.ActiveSelf());
    // The control case: the shop button is not held back, so the hidden hotels button is not just
    // the effect of a hidden menu.
    EXPECT_TRUE(Object("Game/Canvas/GamePlayHud/MenuButtons/ShopButton").ActiveSelf());

    // The purchase is recorded before the event, so the bar can find it when it reacts. The ID has
    // to name the elevator of the hotel being played, here hotel 1 with the elevator in area 2.
    Model().SavePlaceIsPurchased(
        Domain::GameModel::GenerateEntityID(1, Domain::EntityType::Elevator, 2));
    Manager().FireElevatorPurchased();
    EXPECT_TRUE(hotels.ActiveSelf());
}

TEST_F(GamePlayHudTest, HotelsButtonIsShownInADebugBuildFromTheStart) {
    Start(1, 0, 0, /*debugBuild=*/true);
    EXPECT_TRUE(Object("Game/Canvas/GamePlayHud/MenuButtons/HotelsButton").ActiveSelf());
}

TEST_F(GamePlayHudTest, MenuButtonsTakeTouchesAndTheRestOfTheScreenSteers) {
    Start();
    RunSeconds(Context().Get<Config::GameConfig>().SplashScreenDuration);  // the splash has gone
    auto& input = runtime_->GetInput();
    // The rectangles and raycasts below depend on the canvases having been laid out.
    input.LayoutCanvases();
    for (const char* name : {"HotelsButton", "PlayersButton", "SettingsButton", "ShopButton"}) {
        auto& button = Object(std::string("Game/Canvas/GamePlayHud/MenuButtons/") + name);
        // DrawnRect is in canvas units while Raycast takes a screen point, hence the conversion of
        // the centre.
        const auto rect = button.GetComponent<Engine::UI::RectTransform>()->DrawnRect();
        EXPECT_EQ(input.Raycast(Canvas().CanvasToScreen(rect.Center())), &button) << name;
    }
    // The bar's pills and the notices lie over the stick's area without stealing its touches.
    EXPECT_EQ(input.Raycast(Canvas().CanvasToScreen(Canvas().Size() * 0.5f)),
              &Object("Game/Canvas/Joystick"));
    const auto pill =
        Object("Game/Canvas/GamePlayHud/CashPill").GetComponent<Engine::UI::RectTransform>()->DrawnRect();
    EXPECT_EQ(input.Raycast(Canvas().CanvasToScreen(pill.Center())), &Object("Game/Canvas/Joystick"));
    EXPECT_TRUE(Bar().IsActive());

    // The hotels button opens the hotels list, which covers the stick until it is closed.
    At<Engine::UI::Button>("Game/Canvas/GamePlayHud/MenuButtons/HotelsButton").Click();
    EXPECT_TRUE(At<HotelsHudView>("Game/Canvas/HotelsHud").IsActive());
    // This checks only that the stick is no longer hit, whatever lies on top of it.
    EXPECT_NE(input.Raycast(Canvas().CanvasToScreen(Canvas().Size() * 0.5f)),
              &Object("Game/Canvas/Joystick"));
    At<Engine::UI::Button>("Game/Canvas/HotelsHud/Card/CloseButton").Click();
    EXPECT_FALSE(At<HotelsHudView>("Game/Canvas/HotelsHud").IsActive());
}

TEST_F(GamePlayHudTest, LeavingTheHotelClosesTheBarAndComingBackOpensItOnce) {
    Start(1, 5, 40);
    ChangeHotel();
    // Fatal, because Bar().Model() is compared with Model(), which goes through the play state
    // without a null check.
    ASSERT_NE(PlayState(), nullptr);
    // A count of 2 would mean that the old hotel's mediator survived the change.
    EXPECT_EQ(CountOpen<GamePlayHudMediator>(), 1);
    EXPECT_TRUE(Bar().IsActive());
    EXPECT_EQ(Bar().Model(), &Model());  // the new hotel's record, not the old one's
    // Only the new mediator answers level changes.
    Model().SaveLvl(2);
    Manager().FireLevelChanged(2);
    // The 5 points came back from the store with the reload, and level 2 sets the total to 70.
    EXPECT_EQ(TextAt("LevelPanel/ProgressBar/ProgressText"), "5/70");
}

}  // namespace
}  // namespace Game::UI::Hud
