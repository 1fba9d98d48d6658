/*
 * Builds a small level of areas and rooms and checks the ordered list that GoalPicker::Candidates
 * returns for it. The fixture owns the controllers, while the world's manager, which is handed to
 * the picker, holds plain pointers to them. The tests change the wallet, a room's state or a
 * purchase, ask for a fresh list and recognise goals by the address of their item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Level/Entity/EntityFixture.h"
#include "engine/Scene/Transform.h"
#include "game/Autoplay/GoalPicker.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"

namespace Game::Autoplay {
namespace {

using Level::Entity::Room::RoomController;
using Testing::RoomRecord;
using Testing::ViewBuilder;

// A hotel without a reception: area 1 and room 0 owned, area 2 for 50, area 3 waiting for level 2,
// room 1 for 25 and room 2 for 60, and 55 in the wallet.
class GoalPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& config : {Config::AreaConfig{.Number = 1, .TargetLvl = 0},
                                   Config::AreaConfig{.Number = 2, .TargetLvl = 1, .PricePurchase = 50},
                                   Config::AreaConfig{.Number = 3, .TargetLvl = 2, .PricePurchase = 20}}) {
            areas_.push_back(Testing::MakeArea(world_, config));
            // The key is the level an area waits for, not its number: areas 1, 2 and 3 go under 0,
            // 1 and 2. Two areas with the same TargetLvl would overwrite each other here.
            world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        }
        // A separate loop, so that AreasMap is complete before the first area enters its state.
        for (const auto& area : areas_)
            area->SwitchToState(std::make_unique<Level::Entity::Area::States::AreaInitializeState>());
        AddRoom(RoomRecord(0, 1, 0), {0, 0, 10});
        AddRoom(RoomRecord(1, 1, 25), {10, 0, 0});
        AddRoom(RoomRecord(2, 1, 60), {-10, 0, 0});
    }
    // rooms_ is destroyed before world_, as members go in reverse order of declaration. Without
    // this the manager's list would point at dead rooms in between.
    void TearDown() override { world_.Manager().Rooms.clear(); }

    // Keeps the controller in rooms_ and lists its address with the manager. The unique_ptr keeps
    // that address valid when the vector grows, and both lists have the same order.
    RoomController& AddRoom(const Config::RoomConfig& config, glm::vec3 position) {
        auto& object = world_.Attach(ViewBuilder::Room(config, 2, position));
        rooms_.push_back(std::make_unique<RoomController>(
            object.GetComponent<Level::Entity::Room::RoomView>(), world_.Context()));
        world_.Manager().Rooms.push_back(rooms_.back().get());
        return *rooms_.back();
    }
    // Asks from the origin, which is 10 units from each of the three rooms. Without a predicate no
    // goal is left out.
    std::vector<Goal> Candidates(const GoalPicker::Avoided& avoided = nullptr) {
        return GoalPicker::Candidates(world_.Manager(), glm::vec3(0.0f), avoided);
    }
    static std::vector<GoalKind> Kinds(const std::vector<Goal>& goals) {
        std::vector<GoalKind> kinds;
        for (const Goal& goal : goals) kinds.push_back(goal.kind);
        return kinds;
    }

    Testing::EntityWorld world_{55};
    std::vector<std::unique_ptr<Level::Entity::Area::AreaController>> areas_;
    std::vector<std::unique_ptr<RoomController>> rooms_;
};

TEST_F(GoalPickerTest, PaysForWhatTheWalletCoversRoomsBeforeAreasCheapestFirstThenWaits) {
    // Each price is held against the whole wallet of 55 on its own: 25, 25 and 50 are all offered
    // although together they cost 100.
    const auto goals = Candidates();
    ASSERT_EQ(Kinds(goals),
              (std::vector<GoalKind>{GoalKind::Pay, GoalKind::Pay, GoalKind::Pay, GoalKind::Wait}));
    // Room 0's upgrade and room 1 both cost 25; room 2 for 60 is out of reach.
    EXPECT_EQ(goals[0].item, &rooms_[0]->ItemBuyUpdate());
    EXPECT_EQ(goals[1].item, &rooms_[1]->ItemBuyUpdate());
    EXPECT_EQ(goals[2].item, &areas_[1]->ItemBuyUpdate()) << "area 2 for 50; area 3 waits for its level";
    EXPECT_TRUE(goals[1].stand);
    EXPECT_EQ(goals[1].position, rooms_[1]->ItemBuyUpdate().Transform()->Position());
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), goals[1].item), 25);
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &areas_[2]->ItemBuyUpdate()), 0) << "locked";

    // 100 now covers room 2 as well, and its 60 goes ahead of area 2 although the area costs only
    // 50.
    world_.Model().Cash = 100;
    EXPECT_EQ(Candidates()[2].item, &rooms_[2]->ItemBuyUpdate()) << "any room before an area";
    // Paid off: the purchase leaves the area's spot with nothing owed and off the list.
    for (int frame = 0; frame < 5; ++frame) areas_[1]->ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &areas_[1]->ItemBuyUpdate()), 0);
    EXPECT_EQ(Kinds(Candidates()), (std::vector<GoalKind>{GoalKind::Pay, GoalKind::Pay, GoalKind::Wait}))
        << "50 left: both rooms for 25, not room 2";
}

TEST_F(GoalPickerTest, CleaningComesBeforeCashAndCashBeforePaying) {
    RoomController& room0 = *rooms_[0];
    room0.SwitchToState(std::make_unique<Level::Entity::Room::States::RoomUsedState>());
    // The pile is not in the wallet yet. If it counted, 55 + 8 = 63 would reach room 2 for 60 and
    // add a fourth Pay.
    room0.Model().Cash = 8;
    const auto goals = Candidates();
    ASSERT_EQ(Kinds(goals),
              (std::vector<GoalKind>{GoalKind::Clean, GoalKind::Clean, GoalKind::CollectCash, GoalKind::Pay,
                                     GoalKind::Pay, GoalKind::Pay, GoalKind::Wait}));
    EXPECT_TRUE(goals[0].stand);
    EXPECT_FALSE(goals[2].stand) << "a pile is emptied on the way";
    EXPECT_EQ(goals[2].item, &room0.ItemCashPile());

    // What the bot gave up on for a while is left out.
    const auto* first = goals[0].item;
    // The predicate sees each goal and drops those it returns true for. Only one item matches, so
    // the room's other Clean goal moves to the front.
    const auto rest = Candidates([first](const Goal& goal) { return goal.item == first; });
    EXPECT_EQ(rest.size(), goals.size() - 1);
    EXPECT_EQ(rest[0].kind, GoalKind::Clean);
    EXPECT_NE(rest[0].item, first);
}

}  // namespace
}  // namespace Game::Autoplay
