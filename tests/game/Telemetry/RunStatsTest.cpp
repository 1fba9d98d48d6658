/*
 * Checks that RunStats counts what happens in a hotel only while it is attached, and writes those
 * counts into a JSON report. Some events come from real controllers, driven by paying on spots and
 * cleaning items; others are invoked directly on the modules. Attach subscribes to the manager's
 * entities and to whichever modules are given, and Detach ends that while the counts stay. The
 * entities have to be registered with the manager before Attach.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Level/Entity/EntityFixture.h"
#include "../Level/Entity/Toilet/ToiletFixture.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Domain/InventoryType.h"
#include "game/Modules/CashModule/CashModule.h"
#include "game/Modules/ReceptionModule/ReceptionModule.h"
#include "game/Modules/UtilityModule/UtilityModule.h"
#include "game/Telemetry/RunStats.h"

namespace Game::Telemetry {
namespace {

using Level::Entity::Room::RoomController;
using Testing::RoomRecord;
using Testing::ViewBuilder;

// A new game's hotel: area 1 and room 0 owned, area 2 and room 1 for sale, plenty of cash.
class RunStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& config : {Config::AreaConfig{.Number = 1, .TargetLvl = 0},
                                   Config::AreaConfig{.Number = 2, .TargetLvl = 1, .PricePurchase = 50}}) {
            areas_.push_back(Testing::MakeArea(world_, config));
            // The map is keyed by target level, not by area number: area 1 is under 0 and area 2
            // under 1. It holds plain pointers, while areas_ owns the controllers.
            world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        }
        // The states are entered in a second pass, when both areas are already in the map.
        for (const auto& area : areas_)
            area->SwitchToState(std::make_unique<Level::Entity::Area::States::AreaInitializeState>());
        // The last number of the record is the price: room 0 costs nothing and starts owned, room
        // 1 costs 25. Each room gets two pieces of furniture, which become two spots to clean.
        AddRoom(RoomRecord(0, 1, 0), 2);
        AddRoom(RoomRecord(1, 1, 25), 2);
    }
    void TearDown() override {
        // Listening ends first, while the controllers still exist. Then the manager's lists of
        // plain pointers are emptied, before the vectors that own those controllers are destroyed.
        stats_.Detach();
        world_.Manager().Rooms.clear();
        world_.Manager().Toilets.clear();
        for (const auto& toilet : toilets_) toilet->Dispose();
    }

    // Builds the view, attaches it to the world, creates a controller for it and registers that
    // with the manager. The controller lives on the heap, so the returned reference and the
    // manager's pointer stay valid when rooms_ grows.
    RoomController& AddRoom(const Config::RoomConfig& config, int furniture) {
        auto& object = world_.Attach(ViewBuilder::Room(config, furniture));
        rooms_.push_back(std::make_unique<RoomController>(
            object.GetComponent<Level::Entity::Room::RoomView>(), world_.Context()));
        world_.Manager().Rooms.push_back(rooms_.back().get());
        return *rooms_.back();
    }
    // Stands on a buy or upgrade spot for that many frames.
    static void Pay(Level::Core::ItemController& spot, int frames) {
        // One call stands for one frame on the spot and pays one part of the price, so a purchase
        // takes several: three for room 1 at 25.
        for (int frame = 0; frame < frames; ++frame) spot.FirePlayerOnItem();
    }
    // Each spot's remaining time is set to zero before its finish event fires, so that listeners
    // find it done. Finishing the last spot is what makes the room clean.
    static void CleanAll(RoomController& room) {
        for (const auto& item : room.Items()) {
            item->Model().Duration = 0.0f;
            item->FireItemFinished();
        }
    }

    // Members are destroyed in reverse order, so the world outlives the controllers built on its
    // context, and stats_, declared last, goes first.
    Testing::EntityWorld world_{1000};
    std::vector<std::unique_ptr<Level::Entity::Area::AreaController>> areas_;
    std::vector<std::unique_ptr<RoomController>> rooms_;
    std::vector<std::unique_ptr<Level::Entity::Toilet::ToiletController>> toilets_;
    RunStats stats_;
};

TEST_F(RunStatsTest, CountsPurchasesAndUpgradesMadeWhileAttachedOnly) {
    stats_.Attach(world_.Manager(), nullptr, nullptr);
    // Each kind is present with a zero from the start, so at() can be used before anything has
    // been bought.
    const std::map<std::string, int> none{{"Area", 0}, {"Room", 0}};
    EXPECT_EQ(stats_.Purchases(), none) << "what a new game owns is not bought in this run";
    EXPECT_EQ(stats_.Upgrades(), (std::map<std::string, int>{{"Room", 0}})) << "areas have no levels";

    RoomController& room1 = *rooms_[1];
    Pay(room1.ItemBuyUpdate(), 2);
    EXPECT_EQ(stats_.Purchases().at("Room"), 0) << "a payment under way is not a purchase";
    Pay(room1.ItemBuyUpdate(), 1);
    EXPECT_EQ(stats_.Purchases().at("Room"), 1);
    EXPECT_EQ(stats_.Upgrades().at("Room"), 0);
    // The same spot takes payments for the purchase and for later upgrades. These three raise the
    // level from 0 to 1 and must count as an upgrade, not as a second purchase.
    Pay(room1.ItemBuyUpdate(), 3);  // the first upgrade costs 25 too
    EXPECT_EQ(room1.Model().Lvl, 1);
    EXPECT_EQ(stats_.Upgrades().at("Room"), 1);
    EXPECT_EQ(stats_.Purchases().at("Room"), 1);
    // The area costs 50, and five payments are enough to cover it.
    Pay(areas_[1]->ItemBuyUpdate(), 5);
    EXPECT_TRUE(areas_[1]->Model().IsPurchased);
    EXPECT_EQ(stats_.Purchases().at("Area"), 1);

    stats_.Detach();
    // The upgrade itself still goes through, as the level shows; only the counting has stopped.
    Pay(rooms_[0]->ItemBuyUpdate(), 3);
    EXPECT_EQ(rooms_[0]->Model().Lvl, 1);
    EXPECT_EQ(stats_.Upgrades().at("Room"), 1) << "not listening";

    // A hotel attached again adds to the run's counts.
    stats_.Attach(world_.Manager(), nullptr, nullptr);
    // The new progress is stored before it is announced, so a listener that reads the model finds
    // 4.
    world_.Model().SaveProgress(4);
    world_.Manager().FireProgressChanged(4);
    Pay(room1.ItemBuyUpdate(), 4);
    EXPECT_EQ(room1.Model().Lvl, 2);
    // One upgrade before the detach and one after it make 2. The upgrade of room 0 in between is
    // not added later.
    EXPECT_EQ(stats_.Upgrades().at("Room"), 2);
}

TEST_F(RunStatsTest, CountsCleanedRoomsGuestsCashAndLevelUpsIntoTheReport) {
    // The modules get no context, since only their events are used here.
    Modules::ReceptionModule::ReceptionModule reception(nullptr);
    Modules::CashModule::CashModule cash(nullptr);
    double seconds = 12.5;
    // The clock returns the local variable by reference, so the test decides the time that is
    // noted for a level-up.
    stats_.SetClock([&seconds] { return seconds; });
    stats_.Attach(world_.Manager(), &reception, &cash);

    RoomController& room0 = *rooms_[0];
    // The room has to be in its used state first, so that there is something to clean.
    room0.SwitchToState(std::make_unique<Level::Entity::Room::States::RoomUsedState>());
    room0.Items()[0]->Model().Duration = 0.0f;
    room0.Items()[0]->FireItemFinished();
    EXPECT_EQ(stats_.RoomsCleaned(), 0) << "one of two spots clean";
    room0.Items()[1]->Model().Duration = 0.0f;
    room0.Items()[1]->FireItemFinished();
    // The room counts once, when the second of its two spots is finished, and not once per spot.
    EXPECT_EQ(stats_.RoomsCleaned(), 1);
    EXPECT_TRUE(room0.IsAvailable());

    // Check-ins are counted per event: the same room twice gives 2, and the customer may be null.
    reception.ON_CUSTOMER_CHECKED_IN.Invoke(nullptr, &room0);
    reception.ON_CUSTOMER_CHECKED_IN.Invoke(nullptr, &room0);
    reception.ON_CUSTOMER_REMOVED.Invoke(nullptr);
    cash.ON_CASH_COLLECTED.Invoke(25);
    cash.ON_CASH_COLLECTED.Invoke(7);
    world_.Manager().FireLevelChanged(2);

    nlohmann::json report;
    stats_.Fill(report);
    EXPECT_EQ(report["guests_checked_in"], 2);
    EXPECT_EQ(report["guests_left"], 1);
    EXPECT_EQ(report["rooms_cleaned"], 1);
    // The amounts are added up, 25 + 7 = 32, rather than the number of pick-ups counted.
    EXPECT_EQ(report["cash_collected"], 32);
    EXPECT_EQ(report["level_ups"], 1);
    EXPECT_EQ(report["level_up_seconds"], nlohmann::json::array({12.5}));
    EXPECT_EQ(report["purchases"], (nlohmann::json{{"Area", 0}, {"Room", 0}}));
    EXPECT_EQ(report["upgrades"], (nlohmann::json{{"Room", 0}}));

    // Detached before the modules go: nothing of theirs reaches the counts.
    stats_.Detach();
    reception.ON_CUSTOMER_REMOVED.Invoke(nullptr);
    cash.ON_CASH_COLLECTED.Invoke(5);
    // The room is used and cleaned a second time, so a subscription left behind would raise the
    // count to 2.
    room0.SwitchToState(std::make_unique<Level::Entity::Room::States::RoomUsedState>());
    CleanAll(room0);
    EXPECT_EQ(stats_.GuestsLeft(), 1);
    EXPECT_EQ(stats_.CashCollected(), 32);
    EXPECT_EQ(stats_.RoomsCleaned(), 1);
}

TEST_F(RunStatsTest, CountsToiletBlocksBoughtTheirVisitsAndSuppliesPickedAndDelivered) {
    auto& object = world_.Attach(Testing::ToiletBlock(Testing::ToiletRecord(1, 1, 20), 2, 2, {20, 0, 0}));
    toilets_.push_back(std::make_unique<Level::Entity::Toilet::ToiletController>(
        object.GetComponent<Level::Entity::Toilet::ToiletView>(), world_.Context()));
    auto& toilet = *toilets_.back();
    // The block is listed before Attach, which then also shows a WC entry among the purchases.
    world_.Manager().Toilets.push_back(&toilet);
    Modules::UtilityModule::UtilityModule supplies(nullptr);
    // Modules passed as null are skipped, so a test hands over only the one it needs.
    stats_.Attach(world_.Manager(), nullptr, nullptr, nullptr, &supplies);
    EXPECT_EQ(stats_.Purchases().at("WC"), 0);
    EXPECT_FALSE(stats_.Upgrades().contains("WC")) << "toilet blocks have no levels";

    // Two payments cover the price of 20. Staying on the spot for two more must not count another
    // purchase.
    Pay(toilet.ItemBuyUpdate(), 2);
    EXPECT_TRUE(toilet.IsPurchased());
    EXPECT_EQ(stats_.Purchases().at("WC"), 1);
    Pay(toilet.ItemBuyUpdate(), 2);
    EXPECT_EQ(stats_.Purchases().at("WC"), 1) << "bought once";

    auto* cabine = toilet.CabinesMap()[0].first;
    toilet.ON_VISITED.Invoke(cabine);
    toilet.ON_VISITED.Invoke(cabine);
    // Supplies of different kinds go into one total, so the paper and the can make 2 picked.
    supplies.ON_SUPPLY_PICKED.Invoke(Domain::InventoryType::ToiletPaper);
    supplies.ON_SUPPLY_PICKED.Invoke(Domain::InventoryType::SodaCan);
    supplies.ON_SUPPLY_DELIVERED.Invoke(Domain::InventoryType::ToiletPaper);
    nlohmann::json report;
    stats_.Fill(report);
    EXPECT_EQ(report["toilet_visits"], 2);
    EXPECT_EQ(report["supplies_picked"], 2);
    EXPECT_EQ(report["supplies_delivered"], 1);
    EXPECT_EQ(report["purchases"]["WC"], 1);

    stats_.Detach();
    toilet.ON_VISITED.Invoke(cabine);
    supplies.ON_SUPPLY_DELIVERED.Invoke(Domain::InventoryType::ToiletPaper);
    EXPECT_EQ(stats_.ToiletVisits(), 2);
    EXPECT_EQ(stats_.SuppliesDelivered(), 1);
}

TEST_F(RunStatsTest, ARoomDestroyedWhileAttachedIsDroppedNotTouched) {
    stats_.Attach(world_.Manager(), nullptr, nullptr);
    // The manager's list is emptied before the controllers are destroyed, so it holds no dangling
    // pointers. Detach then has to manage without the rooms it had subscribed to.
    world_.Manager().Rooms.clear();
    rooms_.clear();
    stats_.Detach();
    stats_.Attach(world_.Manager(), nullptr, nullptr);
    // The Room entry is there with a zero even though no rooms are listed any more.
    EXPECT_EQ(stats_.Purchases().at("Room"), 0);
}

}  // namespace
}  // namespace Game::Telemetry
