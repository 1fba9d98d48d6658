/*
 * Drives a room controller through its life in a small test hotel: hidden, offered for sale,
 * available, occupied, used and available again. Each test saves what it needs in the player
 * model, builds the room from a record, then fires item events or advances frames in place of a
 * real player, guest or cleaner. Results are read from the state type, the saved data, the active
 * meshes and the manager's list of items. Because a room takes its starting state from the saved
 * data, anything saved must be written before the room is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../EntityFixture.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Room/States/RoomAvailableState.h"
#include "game/Level/Entity/Room/States/RoomHiddenState.h"
#include "game/Level/Entity/Room/States/RoomOccupiedState.h"
#include "game/Level/Entity/Room/States/RoomReadyToPurchaseState.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Level/Player/States/PlayerPauseState.h"

namespace Game::Level::Entity::Room {
namespace {

using Testing::RoomRecord;
using Testing::ViewBuilder;

// A hotel whose area 1 is bought (as in every new game) and whose area 2 is not.
class RoomControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The map is keyed by `TargetLvl`, not by `Number`, and holds plain pointers to areas
        // owned by `areas_`. The states are started in a second loop so that both areas are
        // already in the map when the first one initializes.
        for (const auto& config : {Config::AreaConfig{.Number = 1, .TargetLvl = 1},
                                   Config::AreaConfig{.Number = 2, .TargetLvl = 2, .PricePurchase = 50}}) {
            areas_.push_back(Testing::MakeArea(world_, config));
            world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        }
        for (const auto& area : areas_)
            area->SwitchToState(std::make_unique<Area::States::AreaInitializeState>());
    }

    // The world keeps the view object while `rooms_` owns the controller. The returned reference
    // survives later calls, because a growing vector moves the pointers and not the rooms, so a
    // test can hold two rooms at once.
    RoomController& Add(const Config::RoomConfig& config, int furniture = 2) {
        auto& object = world_.Attach(ViewBuilder::Room(config, furniture));
        rooms_.push_back(std::make_unique<RoomController>(object.GetComponent<RoomView>(), world_.Context()));
        return *rooms_.back();
    }
    // Tests the dynamic type of the current state; a room without a state gives false.
    template <class S>
    static bool In(const RoomController& room) {
        return dynamic_cast<S*>(room.CurrentState()) != nullptr;
    }
    // Compares addresses, so it asks whether this very item is in the manager's list, which is how
    // the tests tell that a spot is on offer.
    bool Registered(Core::ItemController& item) {
        const auto& items = world_.Manager().Items();
        return std::find(items.begin(), items.end(), &item) != items.end();
    }
    // Requires the clean mesh of the given look to be shown and both used variants to be off, so a
    // leftover dirty mesh of the other look also fails the check.
    static bool Clean(ItemRoomController& item, int look) {
        return item.View().Available()->Meshes()[look]->ActiveSelf() &&
               !item.View().Used()->Meshes()[0]->ActiveSelf() &&
               !item.View().Used()->Meshes()[1]->ActiveSelf();
    }
    // The path is made of child names below the room's own object. It must name an existing
    // object, since the result is dereferenced at once.
    static Engine::Scene::GameObject& Find(RoomController& room, const std::string& path) {
        return *room.View().Owner().Find(path);
    }

    // Declared first so that it is destroyed last: the areas and rooms below are built on this
    // world and its context.
    Testing::EntityWorld world_{100};
    std::vector<std::unique_ptr<Area::AreaController>> areas_;
    std::vector<std::unique_ptr<RoomController>> rooms_;
};

TEST_F(RoomControllerTest, PriceOfTwentyFiveWithAHundredIsPaidOnTheThirdFrame) {
    auto& room = Add(RoomRecord(1, 1, 25));
    ASSERT_TRUE(In<States::RoomReadyToPurchaseState>(room));
    EXPECT_EQ(room.View().HudView()->Info(), "ROOM");
    EXPECT_FALSE(Find(room, "Meshes").ActiveSelf());
    EXPECT_TRUE(Registered(room.ItemBuyUpdate()));

    std::vector<int> progress;
    int interstitials = 0;
    world_.Manager().ADD_GAME_PROGRESS.Add([&](glm::vec3, int delta) { progress.push_back(delta); });
    world_.Manager().ON_TRY_SHOW_INTERSTITIAL.Add([&] { ++interstitials; });
    // Each call on the buy spot pays one step of 10, so the price goes 25, 15, 5, -5. The check at
    // the top of the loop shows that the room is still unbought after two payments.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(room.Model().IsPurchased) << frame;
        room.ItemBuyUpdate().FirePlayerOnItem();
        world_.Frame(1.0 / 60.0);
    }

    // Three whole steps are taken, 100 - 30 = 70. The last step is not cut down to the 5 still
    // owed, which is why the price ends at -5.
    EXPECT_EQ(world_.Model().Cash, 70);
    EXPECT_EQ(room.Model().PricePurchase, -5);
    EXPECT_EQ(progress, std::vector<int>{3});  // the purchase reward, once
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(world_.Model().LoadPlaceIsPurchased(room.Model().ID));
    EXPECT_TRUE(In<States::RoomAvailableState>(room));
    EXPECT_TRUE(room.IsAvailable());
    EXPECT_EQ(world_.Manager().FindAvailableRoom(), nullptr);  // the module lists rooms, not this test
    EXPECT_TRUE(Find(room, "Meshes").ActiveSelf());
    // A purchase also directs the camera to the room and pauses the player.
    EXPECT_EQ(world_.CameraRig()._target, room.Transform());
    EXPECT_TRUE(world_.CameraRig().IsAutoZoomOut());
    EXPECT_NE(dynamic_cast<Player::States::PlayerPauseState*>(world_.Player().CurrentState()), nullptr);
    // The spot now offers the first upgrade: a room at level 0 is upgraded to "LVL 2".
    EXPECT_EQ(room.View().HudView()->Info(), "LVL 2");
    EXPECT_TRUE(Find(room, "Hud/Update").ActiveSelf());
    EXPECT_TRUE(Registered(room.ItemBuyUpdate()));

    // More frames on the spot now pay for the upgrade, not the purchase again.
    room.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(progress.size(), 1u);
    // One more step of 10 against the first upgrade's price of 25 leaves 15.
    EXPECT_EQ(room.Model().PriceUpdate, 15);
}

TEST_F(RoomControllerTest, UpgradeRaisesTheFeesAndHidesTheSpotUntilTheNextTarget) {
    // Exactly three steps of 10, so the upgrade costing 25 uses up all the cash.
    world_.Model().Cash = 30;
    auto& room = Add(RoomRecord(0, 1, 0));  // room 0 is bought from the start
    ASSERT_TRUE(In<States::RoomAvailableState>(room));
    for (int frame = 0; frame < 4; ++frame) room.ItemBuyUpdate().FirePlayerOnItem();

    // Three steps of 10 pay the 25; the fourth frame finds the next upgrade not yet offered.
    EXPECT_EQ(world_.Model().Cash, 0);
    // The price now belongs to the next level and is untouched by the fourth call. The stay fee
    // has risen from 8 at level 0 to 9 at level 1.
    EXPECT_EQ(room.Model().PriceUpdate, 40);
    EXPECT_EQ(room.Model().Lvl, 1);
    EXPECT_EQ(world_.Model().LoadPlaceLvl(room.Model().ID), 1);
    EXPECT_EQ(room.Model().StayFee, 9);
    EXPECT_FALSE(Registered(room.ItemBuyUpdate()));  // the next upgrade waits for progress 4
    EXPECT_FALSE(Find(room, "Hud").ActiveSelf());

    world_.Manager().FireProgressChanged(4);
    EXPECT_TRUE(Registered(room.ItemBuyUpdate()));
    EXPECT_EQ(room.View().HudView()->Info(), "LVL 3");

    // A room saved at its last level cannot be upgraded at all.
    world_.Model().SavePlaceLvl("Hotel1Room0", 2);
    // The level is read when a room is built, so the old controller is dropped and a new one made
    // for the same ID after the save.
    rooms_.clear();
    auto& maxed = Add(RoomRecord(0, 1, 0));
    EXPECT_TRUE(maxed.Model().IsMaxed);
    EXPECT_FALSE(Registered(maxed.ItemBuyUpdate()));
    EXPECT_FALSE(Find(maxed, "Hud").ActiveSelf());
}

TEST_F(RoomControllerTest, StayPaysItsFeeOnceAndLeavesTheRoomDirtyUntilTheLastItemIsClean) {
    auto& room = Add(RoomRecord(0, 1, 0), 3);
    room.SetAvailable(false);  // reserved by the reception
    room.SwitchToState(std::make_unique<States::RoomOccupiedState>());
    EXPECT_TRUE(Find(room, "Dark").ActiveSelf());

    // The stay lasts 30 seconds: 29 whole seconds and 0.9 bring it to 29.9 with nothing paid, and
    // the last 0.1 completes it.
    for (int second = 0; second < 29; ++second) world_.Frame(1.0);
    world_.Frame(0.9);
    EXPECT_EQ(room.Model().Cash, 0);
    EXPECT_TRUE(In<States::RoomOccupiedState>(room));
    world_.Frame(0.1);
    EXPECT_EQ(room.Model().Cash, 8);
    EXPECT_EQ(world_.Model().LoadPlaceCash(room.Model().ID), 8);
    ASSERT_TRUE(In<States::RoomUsedState>(room));
    EXPECT_TRUE(world_.Model().LoadPlaceIsUsed(room.Model().ID));
    EXPECT_FALSE(Find(room, "Dark").ActiveSelf());
    // Another two stays' worth of time passes in the used state, and the fee of 8 must not be
    // booked again.
    for (int second = 0; second < 60; ++second) world_.Frame(1.0);
    EXPECT_EQ(room.Model().Cash, 8);

    const auto& items = room.Items();
    for (const auto& item : items) {
        EXPECT_TRUE(Registered(*item));
        EXPECT_FLOAT_EQ(item->Model().Duration, 2.0f);
        EXPECT_FLOAT_EQ(item->Model().DurationNominal, 2.0f);
        EXPECT_TRUE(item->View().Used()->Meshes()[0]->ActiveSelf());
    }
    // Stands in for a cleaner: the remaining time is set to zero before the finished event is
    // fired.
    auto clean = [&](ItemRoomController& item) {
        item.Model().Duration = 0.0f;
        item.FireItemFinished();
    };
    // The items are finished out of order, first and third, so the room has to wait for all of
    // them and not just for the last in the list.
    clean(*items[0]);
    clean(*items[2]);
    EXPECT_TRUE(In<States::RoomUsedState>(room));
    EXPECT_TRUE(Clean(*items[0], 0));
    EXPECT_FALSE(Registered(*items[0]));
    EXPECT_TRUE(Registered(*items[1]));
    EXPECT_FALSE(room.IsAvailable());

    // A new look chosen while dirty changes only the index of each item's look.
    room.Model().VisualIndex = 1;
    // Writing the field is followed by `SetChanged`, which announces the change to the views. The
    // clean item then shows clean look 1 and the dirty one used look 1, so a new look does not
    // clean anything.
    room.Model().SetChanged();
    EXPECT_TRUE(Clean(*items[2], 1));
    EXPECT_TRUE(items[1]->View().Used()->Meshes()[1]->ActiveSelf());
    EXPECT_TRUE(Find(room, "Inside/M1").ActiveSelf());

    clean(*items[1]);
    EXPECT_TRUE(In<States::RoomAvailableState>(room));
    EXPECT_TRUE(room.IsAvailable());
    EXPECT_FALSE(world_.Model().LoadPlaceIsUsed(room.Model().ID));
    for (const auto& item : items) EXPECT_TRUE(Clean(*item, 1));
}

TEST_F(RoomControllerTest, HiddenRoomOpensWhenItsAreaIsBoughtWithItsTargetMet) {
    auto& room = Add(RoomRecord(2, 2, 60));
    // The last argument is the progress this room waits for, 5, which sets it apart from the first
    // room when their area is bought.
    auto& later = Add(RoomRecord(3, 2, 60, 5));
    ASSERT_TRUE(In<States::RoomHiddenState>(room));
    EXPECT_FALSE(Find(room, "Hud").ActiveSelf());
    EXPECT_FALSE(Find(room, "Hidden/H/M0").ActiveSelf());
    world_.Manager().FireProgressChanged(10);  // progress alone does not open a room of an unbought area
    EXPECT_TRUE(In<States::RoomHiddenState>(room));

    // Progress 2 is saved before the area event is fired. It is enough for the first room but
    // below the 5 needed by the second.
    world_.Model().SaveProgress(2);
    auto& area = *areas_[1];
    area.Model().IsPurchased = true;
    world_.Manager().FireAreaPurchased(&area);
    EXPECT_TRUE(In<States::RoomReadyToPurchaseState>(room));
    EXPECT_TRUE(Find(room, "Hud/Purchase").ActiveSelf());
    EXPECT_TRUE(Registered(room.ItemBuyUpdate()));
    // The other room waits for its progress, with its hidden-state walls now shown.
    EXPECT_TRUE(In<States::RoomHiddenState>(later));
    EXPECT_TRUE(Find(later, "Hidden/H/M0").ActiveSelf());
    // Progress equal to the target is enough; it need not be exceeded.
    world_.Manager().FireProgressChanged(5);
    EXPECT_TRUE(In<States::RoomReadyToPurchaseState>(later));
}

TEST_F(RoomControllerTest, RestartBringsADirtyRoomBackDirtyAndAnOccupiedOneAvailable) {
    world_.Model().SavePlaceIsUsed("Hotel1Room0", true);
    auto& dirty = Add(RoomRecord(0, 1, 0));
    EXPECT_TRUE(In<States::RoomUsedState>(dirty));
    EXPECT_FLOAT_EQ(dirty.Items()[0]->Model().Duration, 2.0f);

    // Only the purchase is saved, as for a room whose guest was still staying when the game ended.
    // With no used mark it starts as available, and the interrupted stay is not resumed.
    world_.Model().SavePlaceIsPurchased("Hotel1Room1");
    auto& occupied = Add(RoomRecord(1, 1, 25));
    EXPECT_TRUE(In<States::RoomAvailableState>(occupied));
    // The total is 7 and still includes the purchase reward of 3, although this room is already
    // bought.
    EXPECT_EQ(occupied.GetTotalReward(), 3 + 2 * 2);
}

}  // namespace
}  // namespace Game::Level::Entity::Room
