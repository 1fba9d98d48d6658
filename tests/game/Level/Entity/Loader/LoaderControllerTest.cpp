/*
 * Takes a LoaderController from hiring through its walks to an upgrade and checks both its state
 * and the events it raises for its owner. Add builds the loader and records the events as words in
 * events_, InitializeStaff then picks the first state, and the tests send it on with the walk
 * calls. Walks are not waited for: Arrive puts the unit at its goal and runs one frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../StaffFixture.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Loader/States/LoaderArrivedToUtilityState.h"
#include "game/Level/Entity/Loader/States/LoaderHiddenState.h"
#include "game/Level/Entity/Loader/States/LoaderIdleState.h"
#include "game/Level/Entity/Loader/States/LoaderReadyToPurchaseState.h"
#include "game/Level/Entity/Loader/States/LoaderWalkHomeState.h"
#include "game/Level/Entity/Loader/States/LoaderWalkToItemState.h"
#include "game/Level/Entity/Loader/States/LoaderWalkToUtilityState.h"

namespace Game::Level::Entity::Loader {
namespace {

using Testing::StaffWorld;

class LoaderControllerTest : public ::testing::Test {
protected:
    // The purchase is saved before the controller is built, so a hired loader finds it on loading.
    // A second call replaces the loader, so references from the first are dead from then on, while
    // events_ goes on collecting.
    LoaderController& Add(int area, bool hired) {
        if (hired) staff_.world.Model().SavePlaceIsPurchased("Hotel1Loader1");
        auto& view =
            staff_.AddView<LoaderView, LoaderUnitView>(StaffWorld::Record<Config::LoaderConfig>(area, 25));
        view._targetInventory = Domain::InventoryType::ToiletPaper;
        loader_ = std::make_unique<LoaderController>(&view, staff_.world.Context());
        loader_->ON_PURCHASED.Add([this](Player::StaffController* staff) {
            events_.push_back("purchased");
            // Fixes the order inside the controller: the loader must already be idle when it
            // announces the purchase, so that a listener can send it off at once.
            EXPECT_NE(dynamic_cast<States::LoaderIdleState*>(loader_->CurrentState()), nullptr);
            EXPECT_EQ(staff, loader_.get());
        });
        loader_->ON_ARRIVED_TO_UTILITY.Add(
            [this](Player::StaffController*) { events_.push_back("utility"); });
        loader_->ON_ARRIVED_TO_ITEM.Add([this](Player::StaffController*) { events_.push_back("item"); });
        loader_->ON_ARRIVED_HOME.Add([this](Player::StaffController*) { events_.push_back("home"); });
        return *loader_;
    }
    template <class S>
    bool In() const {
        return dynamic_cast<S*>(loader_->CurrentState()) != nullptr;
    }
    // A quarter of a second is enough for one tick of the walking state, so each call reports at
    // most one arrival.
    void Arrive(glm::vec3 position) {
        loader_->UnitView().SetPosition(position);
        staff_.world.Frame(0.25);
    }

    StaffWorld staff_{100};
    // Declared after the world, so it is destroyed while its view and context still exist.
    std::unique_ptr<LoaderController> loader_;
    std::vector<std::string> events_;
};

TEST_F(LoaderControllerTest, HiredBeforeTheLoadStartsIdleAtHomeAndIsAnnounced) {
    auto& loader = Add(1, true);
    EXPECT_EQ(loader.CurrentState(), nullptr);  // the owner starts it
    EXPECT_EQ(loader.Area(), -1);
    EXPECT_EQ(loader.TargetInventory(), Domain::InventoryType::ToiletPaper);
    EXPECT_EQ(loader.InventoryHolder(), &loader.UnitView().Owner().GetTransform());
    loader.InitializeStaff();
    // A loader hired earlier raises the same event as one bought now, so its owner needs only one
    // way to learn of it.
    EXPECT_EQ(events_, std::vector<std::string>{"purchased"});
    EXPECT_TRUE(In<States::LoaderIdleState>());
    EXPECT_EQ(loader.UnitView().Position(), StaffWorld::Home);
    EXPECT_TRUE(loader.UnitView().Owner().ActiveSelf());
}

TEST_F(LoaderControllerTest, HiringInAnAreaNotBoughtWaitsAndThreeStepsOfTenPayTwentyFive) {
    auto& hidden = Add(2, false);
    hidden.InitializeStaff();
    EXPECT_TRUE(In<States::LoaderHiddenState>());
    // Progress alone does not put the loader on sale while area 2 is unbought.
    staff_.world.Manager().FireProgressChanged(10);
    EXPECT_TRUE(In<States::LoaderHiddenState>());

    auto& loader = Add(1, false);
    loader.InitializeStaff();
    ASSERT_TRUE(In<States::LoaderReadyToPurchaseState>());
    // The price goes 25, 15, 5, -5 and the cash 100, 90, 80, 70; the overshoot of five is not
    // given back.
    for (int frame = 0; frame < 3; ++frame) loader.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(staff_.world.Model().Cash, 70);
    EXPECT_EQ(loader.Model().PricePurchase, -5);
    EXPECT_EQ(events_, std::vector<std::string>{"purchased"});
    EXPECT_TRUE(In<States::LoaderIdleState>());
    EXPECT_TRUE(staff_.PlayerPaused());
    EXPECT_TRUE(staff_.world.Model().LoadPlaceIsPurchased(loader.Model().ID));
}

TEST_F(LoaderControllerTest, WalksRaiseTheirArrivalAndWaitThereUntilSentOn) {
    auto& loader = Add(1, true);
    loader.InitializeStaff();
    // Drops the "purchased" entry, so that the list holds only what the walks raise.
    events_.clear();
    const glm::vec3 store{4.0f, 0.0f, 0.0f};
    const glm::vec3 cabin{-4.0f, 0.0f, 0.0f};

    loader.WalkToUtility(store);
    // A frame on the way, four units from the start, must not count as an arrival.
    staff_.world.Frame(0.25);
    EXPECT_TRUE(In<States::LoaderWalkToUtilityState>());
    Arrive(store);
    EXPECT_TRUE(In<States::LoaderArrivedToUtilityState>());
    EXPECT_EQ(events_, std::vector<std::string>{"utility"});

    // Not sent on from the cabin, it keeps walking there and reports on every tick.
    loader.Inventories = 1;
    loader.WalkToItem(cabin);
    // The second call finds the loader still at the cabin and yields the second "item" below. An
    // owner that listens must therefore cope with repeated reports until it sends the loader on.
    Arrive(cabin);
    Arrive(cabin);
    EXPECT_TRUE(In<States::LoaderWalkToItemState>());
    EXPECT_TRUE(loader.UnitView().NavAgent()->Enabled());
    EXPECT_EQ(loader.UnitView().CurrentType(), Units::AnimationType::Walk);
    EXPECT_EQ(events_, (std::vector<std::string>{"utility", "item", "item"}));

    loader.WalkHome();
    ASSERT_TRUE(In<States::LoaderWalkHomeState>());
    EXPECT_EQ(static_cast<States::LoaderWalkHomeState*>(loader.CurrentState())->EndPosition(),
              StaffWorld::Home);
    // This listener was added after the recording one and plays the owner, which decides what
    // follows an arrival: without the call to Idle the loader would not become idle by itself.
    loader.ON_ARRIVED_HOME.Add([&](Player::StaffController* staff) { staff->Idle(); });
    Arrive(StaffWorld::Home);
    EXPECT_EQ(events_.back(), "home");
    EXPECT_TRUE(In<States::LoaderIdleState>());
    EXPECT_FALSE(loader.UnitView().NavAgent()->Enabled());
}

TEST_F(LoaderControllerTest, UpgradeBoughtOnTheWayChangesTheSpeedFromTheNextWalk) {
    auto& loader = Add(1, true);
    loader.InitializeStaff();
    loader.WalkToItem({-4.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(loader.UnitView().NavAgent()->speed, 2.0f);
    // Two steps pay for the upgrade while the loader is walking. The model takes the new speed of
    // 3 at once, but the agent keeps 2, because the speed is handed to it when a walk begins.
    loader.ItemBuyUpdate().FirePlayerOnItem();
    loader.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_FLOAT_EQ(loader.Model().Speed, 3.0f);
    EXPECT_FLOAT_EQ(loader.UnitView().NavAgent()->speed, 2.0f);
    loader.WalkHome();
    EXPECT_FLOAT_EQ(loader.UnitView().NavAgent()->speed, 3.0f);
}

}  // namespace
}  // namespace Game::Level::Entity::Loader
