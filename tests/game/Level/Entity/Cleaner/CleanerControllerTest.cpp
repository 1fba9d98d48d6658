/*
 * Drives a cleaner through its life: hidden, for sale, idle, walking to a spot, cleaning and
 * walking home. Saved purchase and level go into the world's model first, and the controller then
 * picks its starting state from them. After that the tests fire events and run frames by hand:
 * FirePlayerOnItem stands for one frame of the player on the buying spot, and moving the unit
 * stands for its walk. The manager's registry links the parts, since a registered spot is on offer
 * and a taken or closed one is not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../StaffFixture.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerCleaningState.h"
#include "game/Level/Entity/Cleaner/States/CleanerHiddenState.h"
#include "game/Level/Entity/Cleaner/States/CleanerIdleState.h"
#include "game/Level/Entity/Cleaner/States/CleanerReadyToPurchaseState.h"
#include "game/Level/Entity/Cleaner/States/CleanerWalkHomeState.h"
#include "game/Level/Entity/Cleaner/States/CleanerWalkToItemState.h"
#include "game/Level/Player/States/PlayerItemState.h"

namespace Game::Level::Entity::Cleaner {
namespace {

using Testing::StaffWorld;

class CleanerControllerTest : public ::testing::Test {
protected:
    // The purchase and the level must be saved before the controller is built, because its first
    // state and level come from the model. The fixture holds one cleaner, so a second call would
    // replace the first.
    CleanerController& Add(const Config::CleanerConfig& config, bool hired = false, int lvl = 0) {
        if (hired) staff_.world.Model().SavePlaceIsPurchased("Hotel1Cleaner1");
        if (lvl > 0) staff_.world.Model().SavePlaceLvl("Hotel1Cleaner1", lvl);
        auto& view = staff_.AddView<CleanerView, CleanerUnitView>(config);
        cleaner_ = std::make_unique<CleanerController>(&view, staff_.world.Context());
        return *cleaner_;
    }
    CleanerController& Hired() { return Add(StaffWorld::Record<Config::CleanerConfig>(1, 25), true); }

    template <class S>
    S* In() const {
        // The cast gives null when the cleaner is in another state, so a test can use the result
        // both as a state check and to reach the state's own data.
        return dynamic_cast<S*>(cleaner_->CurrentState());
    }
    void Frame() { staff_.world.Frame(0.25); }
    // Puts the unit on its target and runs one frame so that the walking state notices the
    // arrival. That frame only changes the state; cleaning time starts to run with the next one.
    void Arrive(glm::vec3 position) {
        cleaner_->UnitView().SetPosition(position);
        Frame();
    }
    float AgentSpeed() const { return cleaner_->UnitView().NavAgent()->speed; }

    // The world starts with 23 cash, which the payment sums below rely on.
    StaffWorld staff_{23};
    std::unique_ptr<CleanerController> cleaner_;
};

TEST_F(CleanerControllerTest, HiringTakesAtMostTenPerFrameAndPausesThePlayer) {
    auto& cleaner = Add(StaffWorld::Record<Config::CleanerConfig>(1, 25));
    ASSERT_NE(In<States::CleanerReadyToPurchaseState>(), nullptr);
    EXPECT_FALSE(cleaner.UnitView().Owner().ActiveSelf());
    EXPECT_TRUE(staff_.Registered(cleaner.ItemBuyUpdate()));
    int interstitials = 0;
    staff_.world.Manager().ON_TRY_SHOW_INTERSTITIAL.Add([&] { ++interstitials; });

    // 10, 10 and 3 out of 23; an empty wallet then pays nothing.
    for (int frame = 0; frame < 5; ++frame) cleaner.ItemBuyUpdate().FirePlayerOnItem();
    // 25 less the 23 paid leaves 2 owing, so the cleaner stays for sale and the player is not
    // interrupted.
    EXPECT_EQ(cleaner.Model().PricePurchase, 2);
    EXPECT_EQ(staff_.world.Model().Cash, 0);
    EXPECT_NE(In<States::CleanerReadyToPurchaseState>(), nullptr);
    EXPECT_FALSE(staff_.PlayerPaused());

    // The last step is still 10 for the 2 that remain.
    staff_.world.Model().Cash = 100;
    cleaner.ItemBuyUpdate().FirePlayerOnItem();
    // The step follows the cash in the wallet, not the sum still owed, so the price goes to 2 - 10
    // = -8 and the wallet to 90. The purchase must therefore accept a price below zero as paid.
    EXPECT_EQ(cleaner.Model().PricePurchase, -8);
    EXPECT_EQ(staff_.world.Model().Cash, 90);
    EXPECT_TRUE(staff_.world.Model().LoadPlaceIsPurchased(cleaner.Model().ID));
    EXPECT_NE(In<States::CleanerIdleState>(), nullptr);
    EXPECT_TRUE(staff_.PlayerPaused());
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(cleaner.UnitView().Owner().ActiveSelf());
    EXPECT_EQ(staff_.world.CameraRig()._target, &cleaner.UnitView().Owner().GetTransform());
    // The spot now sells the first upgrade.
    EXPECT_EQ(cleaner.View().HudView()->Info(), "SPEED");
    EXPECT_TRUE(staff_.Registered(cleaner.ItemBuyUpdate()));
    cleaner.ItemBuyUpdate().FirePlayerOnItem();
    // The first upgrade costs 15, and one step of 10 leaves 5. The same spot now takes money for
    // the upgrade instead of the purchase.
    EXPECT_EQ(cleaner.Model().PriceUpdate, 5);

    // Gone with the cleaner: no spot of it stays in the registry.
    cleaner.Dispose();
    EXPECT_FALSE(staff_.Registered(cleaner.ItemBuyUpdate()));
}

TEST_F(CleanerControllerTest, HiredWhileTheFirstUpgradeWaitsForProgressTheSpotStaysShutWhenThePlayerLeavesIt) {
    auto config = StaffWorld::Record<Config::CleanerConfig>(1, 25);
    // Entry 1 holds the conditions for going from level 0 to level 1, so this closes the first
    // upgrade until progress 6.
    config.Lvls[1].TargetUpdateProgress = 6;
    auto& cleaner = Add(config);
    // The player is really put on the spot here, so pausing it runs the code that leaves a spot.
    // Firing the event alone would not cover that path.
    staff_.world.Player().SwitchToState(
        std::make_unique<Player::States::PlayerItemState>(&cleaner.ItemBuyUpdate()));
    staff_.world.Model().Cash = 100;
    // Three steps of 10 cover the price of 25.
    for (int frame = 0; frame < 3; ++frame) cleaner.ItemBuyUpdate().FirePlayerOnItem();
    ASSERT_NE(In<States::CleanerIdleState>(), nullptr);
    // The purchase pauses the player, which takes it off the spot: a spot that takes no money must
    // not be offered again, or the player (and the autoplay bot) stands on it for nothing.
    EXPECT_TRUE(staff_.PlayerPaused());
    EXPECT_FALSE(staff_.Registered(cleaner.ItemBuyUpdate()));
    // Progress is saved before the event goes out, so a listener that reads the model finds the
    // same 6 that the event carries.
    staff_.world.Model().SaveProgress(6);
    staff_.world.Manager().FireProgressChanged(6);
    EXPECT_TRUE(staff_.Registered(cleaner.ItemBuyUpdate()));
}

TEST_F(CleanerControllerTest, HiddenUntilTheProgressReachesTheTarget) {
    auto& cleaner = Add(StaffWorld::Record<Config::CleanerConfig>(1, 25, 5));
    ASSERT_NE(In<States::CleanerHiddenState>(), nullptr);
    EXPECT_FALSE(cleaner.UnitView().Owner().ActiveSelf());
    EXPECT_FALSE(cleaner.View().HudView()->Owner().ActiveSelf());
    EXPECT_FALSE(staff_.Registered(cleaner.ItemBuyUpdate()));
    // One below the target of 5 changes nothing; reaching it exactly is enough to put the cleaner
    // up for sale.
    staff_.world.Manager().FireProgressChanged(4);
    EXPECT_NE(In<States::CleanerHiddenState>(), nullptr);
    staff_.world.Manager().FireProgressChanged(5);
    EXPECT_NE(In<States::CleanerReadyToPurchaseState>(), nullptr);
    EXPECT_TRUE(cleaner.View().HudView()->Owner().ActiveSelf());
}

TEST_F(CleanerControllerTest, CleansItsOwnAreaOnlyAndTakesTheNextSpotOnTheWayHome) {
    auto& cleaner = Hired();
    auto& elsewhere = staff_.Spot({9.0f, 0.0f, 0.0f}, 2);
    // Cleaning lasts 0.4 and a frame 0.25, so each of these two spots needs two frames.
    auto& first = staff_.Spot({1.0f, 0.0f, 0.0f}, 1, 0.4f);
    auto& second = staff_.Spot({2.0f, 0.0f, 0.0f}, 1, 0.4f);
    int firstFinished = 0;
    first.ITEM_FINISHED.Add([&](Core::ItemController*) { ++firstFinished; });

    // Registered while the cleaner is idle and nothing else waits, so staying idle can only come
    // from the spot's area being a different one.
    staff_.world.Manager().AddItem(&elsewhere);
    EXPECT_NE(In<States::CleanerIdleState>(), nullptr);
    staff_.world.Manager().AddItem(&first);
    staff_.world.Manager().AddItem(&second);
    ASSERT_NE(In<States::CleanerWalkToItemState>(), nullptr);
    EXPECT_EQ(In<States::CleanerWalkToItemState>()->Item(), &first);
    // Taken out, so the player cannot take it too; the second waits.
    EXPECT_FALSE(staff_.Registered(first));
    EXPECT_TRUE(staff_.Registered(second));
    EXPECT_TRUE(staff_.Registered(elsewhere));

    Frame();  // still on the way
    EXPECT_NE(In<States::CleanerWalkToItemState>(), nullptr);
    Arrive(first.Transform()->Position());
    ASSERT_NE(In<States::CleanerCleaningState>(), nullptr);
    Frame();
    // Duration counts down: 0.4 - 0.25 = 0.15. The next frame takes it past zero, which finishes
    // the spot.
    EXPECT_FLOAT_EQ(first.Model().Duration, 0.15f);
    EXPECT_EQ(firstFinished, 0);
    Frame();
    EXPECT_EQ(firstFinished, 1);
    // Setting out for home, it turns to the waiting spot at once.
    ASSERT_NE(In<States::CleanerWalkToItemState>(), nullptr);
    EXPECT_EQ(In<States::CleanerWalkToItemState>()->Item(), &second);
    EXPECT_FALSE(staff_.Registered(second));

    Arrive(second.Transform()->Position());
    Frame();
    Frame();
    // The only cleaning spot still registered is in the other area, so this time it keeps walking
    // home.
    ASSERT_NE(In<States::CleanerWalkHomeState>(), nullptr);
    EXPECT_EQ(In<States::CleanerWalkHomeState>()->EndPosition(), StaffWorld::Home);
    // Turned away on purpose: facing 180 again after the arrival shows that coming home restores
    // the direction.
    cleaner.UnitView().SetEuler({0.0f, 90.0f, 0.0f});
    Arrive(StaffWorld::Home);
    ASSERT_NE(In<States::CleanerIdleState>(), nullptr);
    EXPECT_NEAR(cleaner.UnitView().Euler().y, 180.0f, 1e-3f);
    EXPECT_EQ(firstFinished, 1);

    // A spot registered while it walks home is taken at once.
    auto& third = staff_.Spot({3.0f, 0.0f, 0.0f}, 1, 0.1f);
    // The state is set by hand, with no spot of its area waiting, so the switch that follows must
    // come from the new spot's registration and not from the start of the walk.
    cleaner.SwitchToState(std::make_unique<States::CleanerWalkHomeState>());
    staff_.world.Manager().AddItem(&third);
    ASSERT_NE(In<States::CleanerWalkToItemState>(), nullptr);
    EXPECT_EQ(In<States::CleanerWalkToItemState>()->Item(), &third);
    EXPECT_TRUE(staff_.Registered(elsewhere));
}

TEST_F(CleanerControllerTest, UpgradeBoughtOnTheWayChangesTheSpeedFromTheNextWalk) {
    auto& cleaner = Hired();
    // 0.1 is less than one frame, so a single frame after the arrival finishes this spot.
    auto& spot = staff_.Spot({1.0f, 0.0f, 0.0f}, 1, 0.1f);
    staff_.world.Manager().AddItem(&spot);
    ASSERT_NE(In<States::CleanerWalkToItemState>(), nullptr);
    EXPECT_FLOAT_EQ(AgentSpeed(), 2.0f);

    // 23 pays the 15 in two steps.
    cleaner.ItemBuyUpdate().FirePlayerOnItem();
    cleaner.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(cleaner.Model().Lvl, 1);
    EXPECT_EQ(staff_.world.Model().LoadPlaceLvl(cleaner.Model().ID), 1);
    EXPECT_FLOAT_EQ(cleaner.Model().Speed, 3.0f);
    EXPECT_TRUE(staff_.PlayerPaused());
    // The model already has the new speed of 3, but the agent keeps the 2 it was given when this
    // walk began. The next walking state passes on the new value, as checked at the end.
    EXPECT_FLOAT_EQ(AgentSpeed(), 2.0f);
    EXPECT_NE(In<States::CleanerWalkToItemState>(), nullptr);

    Arrive(spot.Transform()->Position());
    Frame();
    ASSERT_NE(In<States::CleanerWalkHomeState>(), nullptr);
    EXPECT_FLOAT_EQ(AgentSpeed(), 3.0f);
}

TEST_F(CleanerControllerTest, LastLevelClosesTheSpotAndHidesTheSign) {
    staff_.world.Model().Cash = 100;
    // Starting at saved level 1 leaves a single upgrade, the one to level 2.
    auto& cleaner = Add(StaffWorld::Record<Config::CleanerConfig>(1, 25), true, 1);
    ASSERT_NE(In<States::CleanerIdleState>(), nullptr);
    // The last upgrade waits for progress 6.
    EXPECT_FALSE(staff_.Registered(cleaner.ItemBuyUpdate()));
    // Firing a closed spot must take no money: the event can still arrive although the spot is not
    // registered.
    cleaner.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(staff_.world.Model().Cash, 100);
    staff_.world.Model().SaveProgress(6);
    staff_.world.Manager().FireProgressChanged(6);
    EXPECT_TRUE(staff_.Registered(cleaner.ItemBuyUpdate()));
    EXPECT_TRUE(cleaner.View().HudView()->Owner().ActiveSelf());

    // Only two of the three frames pay, which brings 100 down to 80. The upgrade is complete after
    // the second, and the third meets a maxed cleaner whose spot takes nothing.
    for (int frame = 0; frame < 3; ++frame) cleaner.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(cleaner.Model().Lvl, 2);
    EXPECT_TRUE(cleaner.Model().IsMaxed);
    EXPECT_EQ(staff_.world.Model().Cash, 80);
    EXPECT_FALSE(staff_.Registered(cleaner.ItemBuyUpdate()));
    EXPECT_FALSE(cleaner.View().HudView()->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Game::Level::Entity::Cleaner
