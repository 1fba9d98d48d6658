/*
 * Checks that progress points travel as flying icons and are granted one by one as the icons land.
 * A test fires a progress gain through the manager, runs frames or seconds, and then compares the
 * recorded events, the pool's live count, the joystick and the stored model. The last test drives
 * a single icon by hand to check its path. The timings rest on three figures: icons leave 0.1 s
 * apart, each is 1.75 s in the air, and a frame is 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UI/Hud/HudGame.h"
#include "game/Modules/UISpritesModule/SpriteView.h"
#include "game/Modules/UISpritesModule/UISpritesModule.h"
#include "game/Modules/UISpritesModule/UISpritesModuleView.h"
#include "game/UI/Hud/LevelUpHudMediator.h"
#include "game/UI/Hud/ScreenProjection.h"

namespace Game::Modules::UISpritesModule {
namespace {

using Testing::HudGame;

// Adds to the shared HUD game a log of progress and level events. Both kinds go into one list, so
// their order relative to each other can be checked too.
class UISpritesModuleTest : public HudGame {
protected:
    // Hides the base Start. The listeners are added only once the game is running, so events
    // raised while it starts do not reach the log.
    void Start(int lvl, int progress) {
        HudGame::Start(lvl, progress);
        Manager().PROGRESS_CHANGED.Add(
            [this](int p) { heard_.push_back("PROGRESS_CHANGED " + std::to_string(p)); });
        Manager().LEVEL_CHANGED.Add(
            [this](int l) { heard_.push_back("LEVEL_CHANGED " + std::to_string(l)); });
    }
    UISpritesModuleView& Icons() { return At<UISpritesModuleView>("Game"); }
    Core::ComponentPoolFactory& Pool() { return At<Core::ComponentPoolFactory>("Game/Canvas/FlyingIcons"); }

    std::vector<std::string> heard_;
};

// Follows one batch through its whole life. The icons leave at 0, 0.1 and 0.2 s and so land at
// about 1.75, 1.85 and 1.95 s; the joystick stays off until the last one is in.
TEST_F(UISpritesModuleTest, PurchaseOfThreeFliesThreeIconsEachAPointWithTheStickOffMeanwhile) {
    Start(1, 10);
    const glm::vec3 spot{2.0f, 0.0f, 3.0f};
    Manager().FireAddGameProgress(spot, 3);
    EXPECT_FALSE(Joystick().Enabled());
    // The first icon leaves at once from the spot's place on the screen, too small to see yet.
    ASSERT_EQ(Pool().CountInstances(), 1);
    std::vector<SpriteView*> live;
    Pool().Content()->GetComponentsInChildren(live, false);
    ASSERT_EQ(live.size(), 1u);
    const glm::vec2 start = UI::Hud::ScreenProjection::WorldToCanvas(View(), spot, Canvas());
    EXPECT_NEAR(live[0]->Position().x, start.x, 0.01f);
    EXPECT_NEAR(live[0]->Position().y, start.y, 0.01f);
    EXPECT_EQ(live[0]->GetTransform().LocalScale(), glm::vec3(0.0f));

    // 15 frames are 0.25 s, past the third departure at 0.2 s.
    RunFrames(15);  // the others leave 0.1 s apart
    EXPECT_EQ(Pool().CountInstances(), 3);
    EXPECT_TRUE(heard_.empty());

    RunFrames(93);  // 1.8 s: the first has arrived (1.75 s in the air), the second not yet
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 11"}));
    EXPECT_FALSE(Joystick().Enabled());
    // 128 frames in all, about 2.13 s, so the third icon has landed as well.
    RunFrames(20);
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 11", "PROGRESS_CHANGED 12",
                                                "PROGRESS_CHANGED 13"}));
    EXPECT_TRUE(Joystick().Enabled());
    EXPECT_EQ(Pool().CountInstances(), 0);
    EXPECT_EQ(Stored().LoadProgress(), 13);
    EXPECT_EQ(Icons().ON_ONE_FINISHED.Count(), 0);  // the module stopped listening
}

TEST_F(UISpritesModuleTest, NothingToGrantFliesNothing) {
    Start(1, 10);
    // A gain of zero or less must not switch the joystick off, because no icon would ever land to
    // switch it on again.
    for (int delta : {0, -2}) {
        Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, delta);
        EXPECT_TRUE(Joystick().Enabled()) << delta;
        EXPECT_EQ(Pool().CountInstances(), 0) << delta;
    }
    RunSeconds(2.0f);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(UISpritesModuleTest, EachArrivingIconIsItsOwnLevelCheck) {
    Start(1, 28);
    // From 28 the points arrive as 29, 30 and 31. Level 2 is reached at 30, so its event falls
    // between the second and the third point rather than after the whole batch.
    Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 3);
    RunSeconds(2.1f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 29", "PROGRESS_CHANGED 30",
                                                "LEVEL_CHANGED 2", "PROGRESS_CHANGED 31"}));
    EXPECT_EQ(CountOpen<UI::Hud::LevelUpHudMediator>(), 1);
    EXPECT_EQ(Stored().LoadLvl(), 2);
}

TEST_F(UISpritesModuleTest, LastLevelTakesPointsButRisesNoFurther) {
    Start(3, 70);
    // Two icons land by 1.85 s, inside the 2 s run below.
    Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 2);
    RunSeconds(2.0f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 71", "PROGRESS_CHANGED 72"}));
    EXPECT_EQ(Stored().LoadLvl(), 3);
    EXPECT_EQ(CountOpen<UI::Hud::LevelUpHudMediator>(), 0);
    EXPECT_TRUE(Joystick().Enabled());
}

TEST_F(UISpritesModuleTest, SecondPurchaseWhileIconsFlyLosesNoPointAndFreesTheStickAfterTheLast) {
    Start(1, 0);
    Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 3);
    RunSeconds(1.0f);
    Manager().FireAddGameProgress({4.0f, 0.0f, 4.0f}, 2);
    // None of the first three has landed after 1 s, so both batches are counted together.
    EXPECT_EQ(Icons().Count(), 5);
    RunSeconds(1.0f);  // the first batch has landed; the second is still in the air
    EXPECT_EQ(heard_.size(), 3u);
    EXPECT_FALSE(Joystick().Enabled());
    // The second batch lands at about 2.75 and 2.85 s, so everything is in by 3 s and the joystick
    // is free.
    RunSeconds(1.0f);
    EXPECT_EQ(heard_.size(), 5u);
    EXPECT_EQ(Stored().LoadProgress(), 5);
    EXPECT_TRUE(Joystick().Enabled());
    EXPECT_FALSE(Icons().IsRunning());
}

TEST_F(UISpritesModuleTest, LeavingTheHotelMidFlightGrantsThePointsStillInTheAir) {
    Start(1, 28);
    Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 4);
    RunSeconds(1.8f);  // one has arrived
    ASSERT_EQ(Stored().LoadProgress(), 29);
    // Three points are still flying. Leaving has to grant them at once: 29 + 3 = 32, which passes
    // 30 and so raises the level too.
    ChangeHotel();
    // One copy is taken so that the three checks below look at the same stored state.
    const Domain::GameModel stored = Stored();
    EXPECT_EQ(stored.LoadProgress(), 32);
    EXPECT_EQ(stored.LoadLvl(), 2);
    EXPECT_EQ(stored.Cash, 100);  // no panel could open: the level's reward went straight to the wallet
    EXPECT_EQ(Pool().CountInstances(), 0);
    EXPECT_EQ(CountOpen<UI::Hud::LevelUpHudMediator>(), 0);
    // The hotel played again flies as before.
    Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 1);
    RunSeconds(1.8f);
    EXPECT_EQ(Stored().LoadProgress(), 33);
}

TEST_F(UISpritesModuleTest, QuittingMidFlightKeepsThePoints) {
    Start(1, 28);
    Manager().FireAddGameProgress({0.0f, 0.0f, 0.0f}, 4);
    // A notice is put up as well, so the teardown meets both kinds of pooled view in use.
    Manager().FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 2);
    // Too short for any icon to land: all four points are still in the air when the world goes
    // down.
    RunSeconds(0.5f);
    runtime_.reset();  // the application quits: the world is torn down with the hotel in play

    // The save is opened afresh after the teardown, so the checks see what was really written: 28
    // + 4 = 32.
    Engine::Store::KeyValueStore store;
    store.Open(root_ / "data" / "bellhop.sqlite");
    EXPECT_EQ(store.GetInt("HotelProgress1"), 32);
    EXPECT_EQ(store.GetInt("HotelLvl1"), 2);
    EXPECT_NE(store.GetString("model").find("\"Cash\":100"), std::string::npos) << store.GetString("model");
}

TEST_F(UISpritesModuleTest, IconPopsOutThenFliesToTheBarsProgressIcon) {
    Start(1, 0);
    // Taken straight from the pool, so the module plays no part and only the icon's own animation
    // is tested.
    auto* icon = Pool().Get<SpriteView>();
    ASSERT_NE(icon, nullptr);
    int arrived = 0;
    // Counts an arrival only if the event passes this very icon.
    icon->ON_MOVE_COMPLETE.Add([&arrived, icon](SpriteView* view) { arrived += view == icon; });
    const glm::vec2 start{300.0f, 1200.0f}, intro{450.0f, 1000.0f};
    const glm::vec2 end = Icons().EndPosition();
    icon->Place(start);
    icon->GetTransform().SetLocalScale(glm::vec3(0.0f));
    icon->DoIntroAnimation(intro, end);

    RunFrames(24);  // 0.4 s: fully grown
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, SpriteView::_maxScale, 1e-4f);
    RunFrames(20);  // just short of 0.75 s: all but out at the intro point
    EXPECT_LT(glm::distance(icon->Position(), intro), 5.0f);
    EXPECT_EQ(arrived, 0);
    // About 1.83 s in all, just past the 1.75 s flight.
    RunSeconds(1.1f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(icon->Position().x, end.x, 0.01f);
    EXPECT_NEAR(icon->Position().y, end.y, 0.01f);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    // The end is the progress icon of the bar.
    const auto& progressIcon =
        At<Engine::UI::RectTransform>("Game/Canvas/GamePlayHud/LevelPanel/ProgressIcon");
    EXPECT_EQ(end, progressIcon.PivotPosition());
}

}  // namespace
}  // namespace Game::Modules::UISpritesModule
