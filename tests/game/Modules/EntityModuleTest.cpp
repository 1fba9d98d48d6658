/*
 * Builds a small hotel from view objects and checks what the entity module makes of it: the
 * manager's lists, the starting states, the level table and the single elevator. SetUp only
 * attaches the objects and injects the module; each test adjusts the save or the scene first and
 * then calls Initialize, which reads them. Dispose must undo that work so that the same module can
 * be initialized again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "../Level/Entity/StaffFixture.h"
#include "game/Level/Entity/Area/States/AreaPurchasedState.h"
#include "game/Level/Entity/Area/States/AreaReadyToPurchaseState.h"
#include "game/Level/Entity/Area/States/AreaWaitForLevelState.h"
#include "game/Level/Entity/Cleaner/States/CleanerIdleState.h"
#include "game/Level/Entity/Elevator/ElevatorView.h"
#include "game/Modules/EntityModule/EntityModule.h"

namespace Game::Modules::EntityModule {
namespace {

using Testing::RoomRecord;
using Testing::ViewBuilder;

// Three areas, three rooms (two in area 1, one in area 2), two elevators and a hired cleaner below the
// level.
class EntityModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.Attach(ViewBuilder::Area({.Number = 1, .TargetLvl = 1}, {2}));
        world_.Attach(ViewBuilder::Area({.Number = 2, .TargetLvl = 2, .PricePurchase = 300}, {1}));
        world_.Attach(ViewBuilder::Area({.Number = 3, .TargetLvl = 3, .PricePurchase = 900}));
        world_.Attach(ViewBuilder::Room(RoomRecord(0, 1, 0), 2));
        world_.Attach(ViewBuilder::Room(RoomRecord(1, 1, 40), 3));
        world_.Attach(ViewBuilder::Room(RoomRecord(2, 2, 80), 2));
        // Different names let the test tell which of the two was kept.
        for (const char* name : {"Elevator", "SpareElevator"}) {
            auto elevator = ViewBuilder::Elevator({.Area = 3, .PricePurchase = 1000});
            elevator->SetName(name);
            world_.Attach(std::move(elevator));
        }
        // Saved before Initialize, so that the cleaner starts out hired.
        world_.Model().SavePlaceIsPurchased("Hotel1Cleaner1");
        world_.Attach(Testing::StaffWorld::StaffObject<Level::Entity::Cleaner::CleanerView,
                                                       Level::Entity::Cleaner::CleanerUnitView>(
            Testing::StaffWorld::Record<Config::CleanerConfig>(1, 25)));
        // Added after the hotel's objects are attached. A test that attaches another one later has
        // to call Awake again.
        view_ = &world_.LevelObject().AddComponent<EntityModuleView>();
        module_ = std::make_unique<EntityModule>(view_);
        world_.Injector().Inject(module_.get());
    }

    // Declared first, so the module is destroyed before the world it works on.
    Testing::EntityWorld world_{100};
    EntityModuleView* view_ = nullptr;
    std::unique_ptr<EntityModule> module_;
};

TEST_F(EntityModuleTest, MakesTheHotelsEntitiesAndItsLevelTable) {
    // The level decides the starting states: area 1 is already purchased, area 2 opens at level 2
    // and can be bought, and area 3 still waits for level 3.
    world_.Model().SaveLvl(2);
    module_->Initialize();
    auto& manager = world_.Manager();

    ASSERT_EQ(manager.AreasMap.size(), 3u);
    EXPECT_EQ(manager.AreasMap.at(2)->Config().Number, 2);
    const auto& areas = module_->Areas();
    EXPECT_NE(dynamic_cast<Level::Entity::Area::States::AreaPurchasedState*>(areas[0]->CurrentState()),
              nullptr);
    EXPECT_NE(dynamic_cast<Level::Entity::Area::States::AreaReadyToPurchaseState*>(areas[1]->CurrentState()),
              nullptr);
    EXPECT_NE(dynamic_cast<Level::Entity::Area::States::AreaWaitForLevelState*>(areas[2]->CurrentState()),
              nullptr);
    // Area 1's wall toward the unbought area 2 still stands.
    EXPECT_TRUE(areas[0]->View().Owner().Find("Hiding/To2")->ActiveSelf());

    ASSERT_EQ(manager.Rooms.size(), 3u);
    EXPECT_EQ(manager.Entities.size(), 3u);
    EXPECT_EQ(manager.Rooms[1]->Model().ID, "Hotel1Room1");
    // Each room yields 3 for its purchase and 2 for each of its two upgrades.
    auto& table = world_.LevelView();
    // A room yields 3 + 2 * 2 = 7. Two rooms in area 1 give 14, the one in area 2 brings the
    // running total to 21, and area 3 has no room and adds nothing.
    EXPECT_EQ(table.MaxProgress(0), 0);
    EXPECT_EQ(table.MaxProgress(1), 14);
    EXPECT_EQ(table.MaxProgress(2), 21);
    EXPECT_EQ(table.MaxProgress(3), 21);
    // One more than the three levels that have an area, since finishing the third leads to a
    // fourth.
    EXPECT_EQ(table.MaxLevels(), 4);
    // Room 0 is bought and free from the start.
    EXPECT_EQ(manager.FindAvailableRoom(), manager.Rooms[0]);

    // Only the first elevator stays in the level.
    EXPECT_NE(manager.Elevator, nullptr);
    EXPECT_EQ(module_->ElevatorView(), view_->ElevatorViews[0]);
    // Destroyed objects leave the scene only at the flush, so the spare elevator is looked up
    // after it.
    world_.World().FlushDestroyed();
    EXPECT_NE(world_.LevelObject().Find("Hotel1Elevator2"), nullptr);  // named by its controller
    EXPECT_EQ(world_.LevelObject().Find("SpareElevator"), nullptr);

    ASSERT_EQ(module_->Cleaners().size(), 1u);
    // The idle state shows that the saved purchase was honoured.
    EXPECT_NE(dynamic_cast<Level::Entity::Cleaner::States::CleanerIdleState*>(
                  module_->Cleaners()[0]->CurrentState()),
              nullptr);
}

TEST_F(EntityModuleTest, DisposeEmptiesTheListsAndAFreshStartBuildsTheTableAgain) {
    module_->Initialize();
    auto& manager = world_.Manager();
    // Without this check, finding the list empty after Dispose would prove nothing.
    ASSERT_FALSE(manager.Items().empty());

    module_->Dispose();
    EXPECT_TRUE(manager.AreasMap.empty());
    EXPECT_TRUE(manager.Rooms.empty());
    EXPECT_TRUE(manager.Entities.empty());
    EXPECT_EQ(manager.Elevator, nullptr);
    EXPECT_TRUE(manager.Items().empty());  // no spot of a disposed entity is left to find
    // Both signals are fired with the entities gone; a subscription left behind would call into a
    // destroyed object.
    manager.FireLevelChanged(3);           // nor does any of them still listen
    manager.FireProgressChanged(50);

    module_->Initialize();
    EXPECT_EQ(manager.Rooms.size(), 3u);
    EXPECT_EQ(module_->Cleaners().size(), 1u);
    // Still 21 and not 42: the second start builds the table from scratch instead of adding to the
    // old one.
    EXPECT_EQ(world_.LevelView().MaxProgress(2), 21);
}

TEST_F(EntityModuleTest, TwoAreasOpeningAtOneLevelAreRefused) {
    // Area 3 already opens at level 3, and the map of areas has room for one area per level.
    world_.Attach(ViewBuilder::Area({.Number = 4, .TargetLvl = 3}));
    // Makes the view gather its objects again, now with the fourth area among them.
    view_->Awake();
    EXPECT_THROW(module_->Initialize(), std::logic_error);
}

}  // namespace
}  // namespace Game::Modules::EntityModule
