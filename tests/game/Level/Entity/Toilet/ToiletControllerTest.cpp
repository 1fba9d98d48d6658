/*
 * Drives a toilet block through buying, visits, running out of paper, queueing, restart and
 * disposal. Guests are placed by hand and do not walk to their goals, so the tests fire the
 * cabin's events themselves: one for a guest leaving, one for a finished paper delivery. Both lead
 * to the same step, in which a cabin that is free again takes the guest at the head of the queue
 * and the others move up. Purchase, cash and visit counts go through the player model, from which
 * a rebuilt block is restored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ToiletFixture.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Toilet/States/ToiletHiddenState.h"
#include "game/Level/Entity/Toilet/States/ToiletPurchasedState.h"
#include "game/Level/Entity/Toilet/States/ToiletReadyToPurchaseState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/States/PlayerPauseState.h"
#include "game/Level/Units/States/UnitWalkState.h"
#include "game/Level/Units/States/UnitWalkToCabineState.h"

namespace Game::Level::Entity::Toilet {
namespace {

using Testing::ToiletRecord;
using Units::UnitController;

// A null unit counts as not doing anything, so the result of a place lookup can be passed in
// directly.
template <class S>
bool Doing(const UnitController* unit) {
    return unit && dynamic_cast<S*>(unit->CurrentState()) != nullptr;
}

// A hotel whose area 1 is bought and area 2 is not; cabins last three visits on one supply.
class ToiletControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world's configuration is copied, two values are changed and the copy is installed by
        // address. It therefore has to be a member that outlives the blocks, and it must be
        // installed before any block is built.
        config_ = world_.GameConfig();
        config_.ToiletVisitsCountMax = 3;
        config_.ToiletPaperFlyTime = 0.3f;
        world_.Context().Install(&config_);
        for (const auto& config : {Config::AreaConfig{.Number = 1, .TargetLvl = 1},
                                   Config::AreaConfig{.Number = 2, .TargetLvl = 2, .PricePurchase = 50}}) {
            areas_.push_back(Testing::MakeArea(world_, config));
            world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        }
        // Runs as a second pass so that both areas are in the map before either of them
        // initializes.
        for (const auto& area : areas_)
            area->SwitchToState(std::make_unique<Area::States::AreaInitializeState>());
    }

    // The block's view object stays with the world and only the controller belongs to `toilets_`.
    // Clearing that vector and calling this again with the same record is how the tests imitate a
    // restart.
    ToiletController& Add(const Config::ToiletConfig& config, int cabines, int places = 3) {
        auto& object = world_.Attach(Testing::ToiletBlock(config, cabines, places));
        toilets_.push_back(
            std::make_unique<ToiletController>(object.GetComponent<ToiletView>(), world_.Context()));
        return *toilets_.back();
    }
    // The purchase is saved first because the new block picks its state from the saved data. The
    // ID in the save has to match record number 0, and the price of 30 is then not charged.
    ToiletController& AddBought(int cabines, int places = 3) {
        world_.Model().SavePlaceIsPurchased("Hotel1WC0");
        return Add(ToiletRecord(0, 1, 30), cabines, places);
    }
    template <class S>
    static bool In(const ToiletController& toilet) {
        return dynamic_cast<S*>(toilet.CurrentState()) != nullptr;
    }
    bool Registered(Core::ItemController& item) {
        const auto& items = world_.Manager().Items();
        return std::find(items.begin(), items.end(), &item) != items.end();
    }
    // Each entry of the map is a pair whose first part is the cabin, in the order in which the
    // fixture added the cabins.
    static ItemToiletController& Cabine(ToiletController& toilet, std::size_t i) {
        return *toilet.CabinesMap()[i].first;
    }
    // The clean and the used mesh must be in opposite states, so showing both or neither fails
    // whichever look is asked for. Only look 0 is examined.
    static bool Looks(ItemToiletController& cabine, bool clean) {
        return cabine.View->Available()->Meshes()[0]->ActiveSelf() == clean &&
               cabine.View->Used()->Meshes()[0]->ActiveSelf() == !clean;
    }
    // What a guest leaving its room does: takes the first free cabin, else the first free place.
    static void Arrive(UnitController& guest, ToiletController& toilet) {
        // Switching to the walking state is what takes the cabin, so a second guest arriving
        // straight afterwards is already given another one or sent to the queue.
        if (auto* cabine = toilet.GetAvailableCabine()) {
            guest.SwitchToState(std::make_unique<Units::States::UnitWalkToCabineState>(&toilet, cabine));
            return;
        }
        Engine::Scene::Transform* place = toilet.Line()->GetAvailablePlace();
        // A fatal assertion leaves only this helper, not the calling test, and it compiles only in
        // a function returning void.
        ASSERT_NE(place, nullptr) << "the queue is full";
        toilet.Line()->SetUnit(place, &guest);
        guest.SwitchToState(std::make_unique<Units::States::UnitWalkState>(place->Position()));
    }
    // Gives null for a free place, which the tests use to see that the queue has moved up.
    UnitController* AtPlace(ToiletController& toilet, std::size_t place) {
        return toilet.Line()->PlaceUnitMap()[place].second;
    }

    // Members are destroyed in reverse order: the blocks go first, then the areas, the guests and
    // the configuration, and the world they all use goes last.
    Testing::EntityWorld world_{100};
    Config::GameConfig config_;
    Testing::Guests guests_{world_};
    std::vector<std::unique_ptr<Area::AreaController>> areas_;
    std::vector<std::unique_ptr<ToiletController>> toilets_;
};

TEST_F(ToiletControllerTest, ACabinServesItsVisitsThenWaitsForPaperAndADeliveryCallsTheHeadOfTheQueue) {
    auto& toilet = AddBought(1);
    ASSERT_TRUE(In<States::ToiletPurchasedState>(toilet));
    auto& cabine = Cabine(toilet, 0);
    EXPECT_EQ(cabine.ID, "Hotel1WC0DropInventory0");
    EXPECT_FLOAT_EQ(cabine.StayDuration, 5.0f);
    EXPECT_TRUE(Looks(cabine, true));
    std::vector<ItemToiletController*> visited;
    // The visit is added to the list before the comparison, so the expected cash already includes
    // the fee of the visit being reported.
    toilet.ON_VISITED.Add([&](ItemToiletController* item) {
        visited.push_back(item);
        EXPECT_EQ(toilet.Model().Cash, 6 * static_cast<int>(visited.size())) << "booked before the hook";
    });

    for (int visit = 1; visit <= 3; ++visit) {
        auto& guest = guests_.Make();
        Arrive(guest, toilet);
        ASSERT_TRUE(Doing<Units::States::UnitWalkToCabineState>(&guest)) << visit;
        EXPECT_EQ(toilet.GetAvailableCabine(), nullptr) << "taken by the walking guest";
        // The guest stands far away and does not reach the cabin, so the end of its visit is fired
        // directly. Each one books 6, giving 6, 12 and 18, and raises the saved visit count by
        // one.
        cabine.FireUnitLeftToiletCabine();
        EXPECT_EQ(toilet.Model().Cash, 6 * visit) << "one fee per visit";
        EXPECT_EQ(world_.Model().LoadPlaceCash("Hotel1WC0"), 6 * visit);
        EXPECT_EQ(world_.Model().LoadVisitsCount(cabine.ID), visit);
    }
    // The list holds the same cabin three times: the hook ran once per visit, including the one
    // that used up the paper.
    EXPECT_EQ(visited, (std::vector<ItemToiletController*>(3, &cabine)));

    // Out of paper: the used look, a delivery spot with its fill bar full, and no guest for it.
    EXPECT_FALSE(toilet.IsCabineFree(&cabine));
    EXPECT_TRUE(Looks(cabine, false));
    EXPECT_TRUE(Registered(cabine));
    // For a delivery spot the duration is the paper's flight time from the configuration, 0.3, and
    // no longer a matter of the guest's stay of 5 seconds.
    EXPECT_FLOAT_EQ(cabine.Model().Duration, 0.3f);
    EXPECT_FLOAT_EQ(cabine.Model().DurationNominal, 0.3f);
    auto& waiting = guests_.Make();
    Arrive(waiting, toilet);
    EXPECT_EQ(AtPlace(toilet, 0), &waiting);
    // Time alone does not refill the cabin or call the guest out of the queue.
    world_.Frame(1.0);
    EXPECT_TRUE(Doing<Units::States::UnitWalkState>(&waiting));

    cabine.FireItemFinished();  // the paper has landed
    EXPECT_EQ(cabine.VisitsCount, 0);
    EXPECT_EQ(world_.Model().LoadVisitsCount(cabine.ID), 0);
    EXPECT_FALSE(Registered(cabine));
    EXPECT_TRUE(Looks(cabine, true));
    EXPECT_TRUE(Doing<Units::States::UnitWalkToCabineState>(&waiting));
    EXPECT_EQ(AtPlace(toilet, 0), nullptr);
    // The delivery frees the cabin and hands it over within the same call, so it is not seen as
    // free in between. A delivery is no visit, hence the cash stays at 18.
    EXPECT_FALSE(toilet.IsCabineFree(&cabine)) << "now taken by the guest from the queue";
    EXPECT_EQ(toilet.Model().Cash, 18);
}

TEST_F(ToiletControllerTest, AFullBlockQueuesAndAFreedCabinCallsTheHeadWhileTheSecondMovesUp) {
    auto& toilet = AddBought(2);
    std::vector<UnitController*> guests;
    // Two cabins for four guests: the first two walk to cabins, the third and fourth take places 0
    // and 1.
    for (int i = 0; i < 4; ++i) {
        guests.push_back(&guests_.Make());
        Arrive(*guests.back(), toilet);
    }
    EXPECT_TRUE(Doing<Units::States::UnitWalkToCabineState>(guests[0]));
    EXPECT_TRUE(Doing<Units::States::UnitWalkToCabineState>(guests[1]));
    EXPECT_EQ(AtPlace(toilet, 0), guests[2]);
    EXPECT_EQ(AtPlace(toilet, 1), guests[3]);

    // Cabin 1 is freed while cabin 0 is still taken. The guest at the head gets that cabin, and
    // the one behind it must be moved to place 0 and sent walking again.
    Cabine(toilet, 1).FireUnitLeftToiletCabine();
    EXPECT_TRUE(Doing<Units::States::UnitWalkToCabineState>(guests[2]));
    EXPECT_FALSE(toilet.IsCabineFree(&Cabine(toilet, 1)));
    EXPECT_EQ(AtPlace(toilet, 0), guests[3]);
    EXPECT_EQ(AtPlace(toilet, 1), nullptr);
    EXPECT_TRUE(Doing<Units::States::UnitWalkState>(guests[3])) << "walks up to place 0";
    EXPECT_EQ(toilet.Model().Cash, 6);

    // With nobody waiting a freed cabin just stays free.
    Cabine(toilet, 0).FireUnitLeftToiletCabine();
    EXPECT_EQ(AtPlace(toilet, 0), nullptr);
    EXPECT_TRUE(Doing<Units::States::UnitWalkToCabineState>(guests[3]));
    // The first call gave cabin 0 to the last waiting guest; this one ends that guest's visit with
    // the queue empty.
    Cabine(toilet, 0).FireUnitLeftToiletCabine();
    EXPECT_EQ(toilet.GetAvailableCabine(), &Cabine(toilet, 0));
}

TEST_F(ToiletControllerTest, VisitCountsSurviveARestartAndATakenCabinComesBackFree) {
    // Three visits equal the configured maximum, so cabin 2 starts without paper and its delivery
    // spot is registered as soon as the block is built.
    world_.Model().SaveVisitsCount("Hotel1WC0DropInventory2", 3);
    auto& toilet = AddBought(3);
    EXPECT_TRUE(Registered(Cabine(toilet, 2))) << "saved out of paper";
    auto& guest = guests_.Make();
    Arrive(guest, toilet);
    // Two visits are booked on cabin 0, one short of the maximum, so it keeps its paper and can be
    // free after the restart.
    Cabine(toilet, 0).FireUnitLeftToiletCabine();
    Cabine(toilet, 0).FireUnitLeftToiletCabine();
    toilet.SetCabineAvailable(&Cabine(toilet, 1), false);  // a guest is on its way when the game ends
    const std::int64_t cash = toilet.Model().Cash;

    // Counted while the block still exists. Its one registered spot is the delivery spot of cabin
    // 2, so removing the block must lower the number by exactly one.
    const std::size_t spots = world_.Manager().Items().size();
    toilets_.clear();
    EXPECT_EQ(world_.Manager().Items().size(), spots - 1) << "a block that goes leaves no spot behind";
    auto& again = Add(ToiletRecord(0, 1, 30), 3);
    EXPECT_EQ(Cabine(again, 0).VisitsCount, 2);
    EXPECT_TRUE(again.IsCabineFree(&Cabine(again, 0)));
    // That a cabin is taken is not part of the save, so cabin 1 returns free, while the visit
    // counts decide the other two: 2 leaves cabin 0 usable and 3 keeps cabin 2 waiting for paper.
    EXPECT_TRUE(again.IsCabineFree(&Cabine(again, 1)));
    EXPECT_FALSE(again.IsCabineFree(&Cabine(again, 2)));
    EXPECT_TRUE(Looks(Cabine(again, 2), false));
    EXPECT_EQ(again.Model().Cash, cash);
    // The purchase reward still counts in the total for a block that is already bought.
    EXPECT_EQ(again.GetTotalReward(), 4);
    // The last visit of cabin 0's supply.
    Cabine(again, 0).FireUnitLeftToiletCabine();
    // The restored count goes from 2 to 3 and reaches the maximum, which shows that counting
    // continues from the saved value instead of starting at zero.
    EXPECT_TRUE(Registered(Cabine(again, 0)));
}

TEST_F(ToiletControllerTest, ADisposedBlockLeavesNoDoorWaitingOnTheTimer) {
    auto& toilet = AddBought(1);
    auto& timer = world_.Context().Get<Game::Core::Timer>();
    // Other listeners may already be on the timer, so the test compares with this starting number
    // instead of expecting zero.
    const int listeners = timer.TICK.Count();
    // The first cabin is used because it is the one the fixture gives a door.
    ItemToiletCabineView* view = Cabine(toilet, 0).View;
    view->OpenDoor();
    view->CloseDoorWithDelay(timer);
    ASSERT_EQ(timer.TICK.Count(), listeners + 1);
    // The game's timer goes with the entry scene, which may be torn down before the hotel.
    toilet.Dispose();
    EXPECT_EQ(timer.TICK.Count(), listeners);
    EXPECT_EQ(view->_door->GetTransform().LocalEulerAngles().y, 0.0f);
}

TEST_F(ToiletControllerTest, BuyingAddsTheRewardOnceAndLeavesThePlayerFree) {
    auto& toilet = Add(ToiletRecord(0, 1, 25), 2);
    ASSERT_TRUE(In<States::ToiletReadyToPurchaseState>(toilet));
    EXPECT_TRUE(Registered(toilet.ItemBuyUpdate()));
    EXPECT_EQ(toilet.View().HudView()->Info(), "WC");
    std::vector<int> progress;
    int interstitials = 0;
    world_.Manager().ADD_GAME_PROGRESS.Add([&](glm::vec3, int delta) { progress.push_back(delta); });
    world_.Manager().ON_TRY_SHOW_INTERSTITIAL.Add([&] { ++interstitials; });
    // Three calls pay for the block, taking the price from 25 to -5. The remaining two must change
    // nothing: cash stays at 70, and the reward and the interstitial request come just once.
    for (int frame = 0; frame < 5; ++frame) toilet.ItemBuyUpdate().FirePlayerOnItem();

    EXPECT_EQ(world_.Model().Cash, 70);
    EXPECT_EQ(toilet.Model().PricePurchase, -5);
    EXPECT_EQ(progress, std::vector<int>{4});
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(toilet.IsPurchased());
    EXPECT_TRUE(world_.Model().LoadPlaceIsPurchased("Hotel1WC0"));
    EXPECT_TRUE(In<States::ToiletPurchasedState>(toilet));
    // The camera turns to the new block, but unlike after a room purchase the player is not
    // paused.
    EXPECT_EQ(dynamic_cast<Player::States::PlayerPauseState*>(world_.Player().CurrentState()), nullptr);
    EXPECT_FALSE(Registered(toilet.ItemBuyUpdate()));
    EXPECT_FALSE(toilet.View().HudView()->Owner().ActiveSelf());
    EXPECT_TRUE(toilet.View().MeshesHolder()->ActiveSelf());
    EXPECT_EQ(world_.CameraRig()._target, toilet.Transform());
    // The cabins can be used right after the purchase, without a restart or a further frame.
    EXPECT_EQ(toilet.GetAvailableCabine(), &Cabine(toilet, 0));
}

TEST_F(ToiletControllerTest, AHiddenBlockOfAnUnboughtAreaStaysHiddenWhateverTheProgress) {
    auto& toilet = Add(ToiletRecord(1, 2, 40), 1);
    ASSERT_TRUE(In<States::ToiletHiddenState>(toilet));
    world_.Model().SavePlaceIsPurchased("Hotel1WC1");  // even one saved as bought
    // The saved purchase is read when a block is built, so the first one is dropped and a second
    // made from the same record.
    toilets_.clear();
    auto& bought = Add(ToiletRecord(1, 2, 40), 1);
    EXPECT_TRUE(In<States::ToiletHiddenState>(bought));
    // The area's state outranks both the saved purchase and the progress: even 100 leaves the
    // block hidden, with its sign off and no buy spot registered.
    world_.Manager().FireProgressChanged(100);
    EXPECT_TRUE(In<States::ToiletHiddenState>(bought));
    EXPECT_FALSE(bought.View().HudView()->Owner().ActiveSelf());
    EXPECT_FALSE(Registered(bought.ItemBuyUpdate()));
}

}  // namespace
}  // namespace Game::Level::Entity::Toilet
