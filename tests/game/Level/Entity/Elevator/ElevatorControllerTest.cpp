/*
 * Drives a real ElevatorController through its states by changing the saved level, the purchases,
 * the build's scene count and the player's position, then reads the result from the controller,
 * the view objects and the item registry. The fixture puts three areas and an elevator view into
 * an EntityWorld, and a test seeds the model before it calls Start, because the first state is
 * chosen from what is stored by then. After that, state changes come from manager events, from
 * firing the buy spot by hand, or from frames of the virtual clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../EntityFixture.h"
#include "engine/Core/Log.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/States/ElevatorHiddenState.h"
#include "game/Level/Entity/Elevator/States/ElevatorNoHotelSceneState.h"
#include "game/Level/Entity/Elevator/States/ElevatorPurchasedState.h"
#include "game/Level/Entity/Elevator/States/ElevatorReadyToPurchaseState.h"
#include "game/Level/Entity/Elevator/States/ElevatorWaitForLevelState.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerPauseState.h"

namespace Game::Level::Entity::Elevator {
namespace {

using Testing::ViewBuilder;

// Hotel 1 of three levels (areas 1 to 3; the elevator stands in area 3), in a build of `scenes`.
class ElevatorControllerTest : public ::testing::Test {
protected:
    // Builds the areas first, as the elevator's record names area 3. The map takes raw pointers
    // while areas_ keeps ownership, so the controllers must stay in areas_ for as long as the
    // manager may look them up. No controller is given a state yet, which leaves each test free to
    // edit the store and the area models.
    void SetUp() override {
        for (int number : {1, 2, 3}) {
            auto& object = world_.Attach(ViewBuilder::Area({.Number = number, .TargetLvl = number}));
            areas_.push_back(std::make_unique<Area::AreaController>(object.GetComponent<Area::AreaView>(),
                                                                     world_.Context()));
            world_.Manager().AreasMap[number] = areas_.back().get();
            world_.LevelView().AddLvl(number);
        }
        // Three levels in the table make four hotel levels: the elevator waits for level 4.
        view_ = world_.Attach(ViewBuilder::Elevator({.Area = 3, .PricePurchase = 25}, {10, 0, 0}))
                    .GetComponent<ElevatorView>();
    }
    // Gives the areas their first state before the elevator is built, so the elevator meets areas
    // that are already running. Call it after the test has written its level and purchases. A
    // second call replaces the controller, and references to the earlier one dangle.
    ElevatorController& Start() {
        for (const auto& [lvl, area] : world_.Manager().AreasMap)
            area->SwitchToState(std::make_unique<Area::States::AreaInitializeState>());
        elevator_ = std::make_unique<ElevatorController>(view_, world_.Context());
        return *elevator_;
    }
    // Compares addresses, so it finds this very item and not one of the same type or place.
    bool Registered(Core::ItemController& item) {
        const auto& items = world_.Manager().Items();
        return std::find(items.begin(), items.end(), &item) != items.end();
    }
    // Takes a path relative to the elevator's object, such as "Hud/Locked". The result is
    // dereferenced unchecked, so the path must name an object the builder made.
    Engine::Scene::GameObject& Find(const std::string& path) { return *view_->Owner().Find(path); }
    template <class S>
    bool In() const {
        return dynamic_cast<S*>(elevator_->CurrentState()) != nullptr;
    }
    template <class S>
    bool PlayerIn() {
        return dynamic_cast<S*>(world_.Player().CurrentState()) != nullptr;
    }
    float LeftDoorX() { return Find("Left").GetTransform().LocalPosition().x; }

    Testing::EntityWorld world_{0};
    std::vector<std::unique_ptr<Area::AreaController>> areas_;
    ElevatorView* view_ = nullptr;
    // Declared last and so destroyed first, while the view, the areas and the world it refers to
    // still exist.
    std::unique_ptr<ElevatorController> elevator_;
};

// One row per possible first state. The rows share one store and purchases are never taken back,
// so the flags may only go from false to true down the table; a row with an unbought area placed
// after the second one would start from a bought area.
TEST_F(ElevatorControllerTest, FirstStateFollowsTheBuildTheAreaTheLevelAndThePurchase) {
    struct Case {
        const char* name;
        int scenes;
        int lvl;
        bool areaBought, elevatorBought;
        const char* state;
        bool hud, meshes, buySpot, insideSpot;
    };
    const Case cases[] = {
        {"area not bought", 3, 2, false, false, "hidden", false, false, false, false},
        {"level too low", 3, 3, true, false, "locked", true, true, true, false},
        {"last level", 3, 4, true, false, "ready", true, true, true, false},
        {"bought", 3, 4, true, true, "bought", false, true, false, true},
        {"no next hotel", 2, 4, true, true, "nowhere", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller of the row before goes away before the build list and the model change
        // under it.
        elevator_.reset();
        world_.SetScenesInBuild(c.scenes);
        world_.Model().SaveLvl(c.lvl);
        if (c.areaBought) world_.Model().SavePlaceIsPurchased("Hotel1Area3");
        if (c.elevatorBought) world_.Model().SavePlaceIsPurchased("Hotel1Elevator2");
        // The area models were filled when SetUp built the controllers, so a purchase saved since
        // then has to be copied into them by hand. Without this the area in row two would still
        // count as unbought.
        for (auto& area : areas_) area->Model().IsPurchased = world_.Model().LoadPlaceIsPurchased(area->Model().ID);
        // The warning counter keeps running across rows, so only the difference is compared.
        const int warnings = Engine::Core::Log::WarningCount();

        auto& elevator = Start();
        // The builder calls this object "Elevator"; by now it carries the ID that is also the key
        // of its saved purchase.
        EXPECT_EQ(view_->Owner().Name(), "Hotel1Elevator2");
        EXPECT_EQ(elevator.Model().NextHotel, 2);
        EXPECT_EQ(elevator.Model().TargetPurchaseValue, 4);
        // Names the state through casts so that a failure prints readable words; a state outside
        // the five gives "?", which matches no row.
        const std::string state = In<States::ElevatorHiddenState>()            ? "hidden"
                                  : In<States::ElevatorWaitForLevelState>()    ? "locked"
                                  : In<States::ElevatorReadyToPurchaseState>() ? "ready"
                                  : In<States::ElevatorPurchasedState>()       ? "bought"
                                  : In<States::ElevatorNoHotelSceneState>()    ? "nowhere"
                                                                               : "?";
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(Find("Hud").ActiveSelf(), c.hud);
        EXPECT_EQ(Find("Meshes").ActiveSelf(), c.meshes);
        EXPECT_EQ(Registered(elevator.BuyUpdateItem()), c.buySpot);
        EXPECT_EQ(Registered(elevator.ShowHudItem()), c.insideSpot);
        EXPECT_EQ(elevator.Model().IsLocked, std::string(c.state) == "locked");
        // Two scenes are the entry and hotel 1, so the next hotel, number 2, is not in the build
        // and one warning is logged. With three scenes it is there and nothing is logged.
        EXPECT_EQ(Engine::Core::Log::WarningCount(), warnings + (c.scenes == 2 ? 1 : 0));
        // Leaving the hotel takes every spot of the elevator out of the registry.
        elevator.Dispose();
        EXPECT_FALSE(Registered(elevator.BuyUpdateItem()));
        EXPECT_FALSE(Registered(elevator.ShowHudItem()));
    }
}

// Level 3 is one short of the required 4, so buying the area leads to the locked state and not
// straight to the sale.
TEST_F(ElevatorControllerTest, HiddenThenLockedThenReadyAsTheAreaAndTheLevelCome) {
    world_.Model().SaveLvl(3);
    auto& elevator = Start();
    ASSERT_TRUE(In<States::ElevatorHiddenState>());

    // Another area's purchase changes nothing.
    world_.Manager().FireAreaPurchased(areas_[1].get());
    EXPECT_TRUE(In<States::ElevatorHiddenState>());
    // areas_ counts from zero: index 2 is area 3, where the elevator stands, and index 1 above was
    // area 2.
    areas_[2]->Model().IsPurchased = true;
    world_.Manager().FireAreaPurchased(areas_[2].get());
    ASSERT_TRUE(In<States::ElevatorWaitForLevelState>());
    EXPECT_TRUE(Find("Hud/Locked").ActiveSelf());
    EXPECT_TRUE(Find("Outside/M1").ActiveSelf());  // the last variant for level 3

    // Stepping on the locked spot names the level needed, every time, and pays nothing.
    world_.Model().Cash = 100;
    std::vector<int> needed;
    world_.Manager().ON_NOTIFICATION_NEED_LVL.Add([&](glm::vec3, int lvl) { needed.push_back(lvl); });
    world_.Player().SwitchToState(std::make_unique<Player::States::PlayerIdleState>());
    for (int i = 0; i < 2; ++i) {
        // The spot is taken out of the registry before it fires, so finding it there afterwards
        // proves that the locked state put it back. Without that a second step would not be
        // noticed in play.
        world_.Manager().RemoveItem(&elevator.BuyUpdateItem());
        elevator.BuyUpdateItem().FirePlayerOnItem();
        EXPECT_TRUE(Registered(elevator.BuyUpdateItem()));
    }
    EXPECT_EQ(needed, (std::vector<int>{4, 4}));
    EXPECT_TRUE(PlayerIn<Player::States::PlayerPauseState>());
    EXPECT_EQ(world_.Model().Cash, 100);

    // The elevator reacts to the event itself; it is not built again for the new level.
    world_.Manager().FireLevelChanged(4);
    EXPECT_TRUE(In<States::ElevatorReadyToPurchaseState>());
    EXPECT_FALSE(elevator.Model().IsLocked);
    EXPECT_TRUE(Find("Hud/Purchase").ActiveSelf());
    EXPECT_FLOAT_EQ(elevator.BuyUpdateItem().Model().Duration, 1.0f);
}

// Each firing of the spot pays ten: the price goes 25, 15, 5, -5 and the cash 35, 25, 15, 5. A
// price of zero or less completes the purchase.
TEST_F(ElevatorControllerTest, PaidInStepsOfTenAndBoughtOnce) {
    world_.Model().SaveLvl(4);
    world_.Model().SavePlaceIsPurchased("Hotel1Area3");
    areas_[2]->Model().IsPurchased = true;
    auto& elevator = Start();
    ASSERT_TRUE(In<States::ElevatorReadyToPurchaseState>());
    int bills = 0, purchased = 0, interstitials = 0;
    world_.Manager().FLY_TO_REMOVE_CASH.Add([&](glm::vec3) { ++bills; });
    world_.Manager().ELEVATOR_PURCHASED.Add([&] { ++purchased; });
    world_.Manager().ON_TRY_SHOW_INTERSTITIAL.Add([&] { ++interstitials; });
    // Starts the player in idle, so that the pause found at the end must come from the purchase.
    world_.Player().SwitchToState(std::make_unique<Player::States::PlayerIdleState>());

    // An empty wallet pays nothing.
    elevator.BuyUpdateItem().FirePlayerOnItem();
    EXPECT_EQ(elevator.Model().PricePurchase, 25);
    EXPECT_EQ(bills, 0);

    world_.Model().Cash = 35;
    const std::vector<int> priceLeft{15, 5, -5};  // the last step overshoots; nothing comes back
    for (int left : priceLeft) {
        // Checked before each payment: with 15 or 5 still owed the elevator stays on sale, and
        // only the third step may leave this state.
        ASSERT_TRUE(In<States::ElevatorReadyToPurchaseState>());
        elevator.BuyUpdateItem().FirePlayerOnItem();
        EXPECT_EQ(elevator.Model().PricePurchase, left);
    }
    EXPECT_EQ(world_.Model().Cash, 5);
    // Loads a second model from the same store, which shows that the payment was saved and not
    // just held in memory.
    EXPECT_EQ(Domain::GameModel::Load(world_.GameConfig(), world_.Model().Store()).Cash, 5);
    EXPECT_EQ(bills, 3);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(In<States::ElevatorPurchasedState>());
    EXPECT_TRUE(elevator.Model().IsPurchased);
    EXPECT_TRUE(world_.Model().LoadPlaceIsPurchased("Hotel1Elevator2"));
    EXPECT_TRUE(PlayerIn<Player::States::PlayerPauseState>());
    EXPECT_FALSE(Registered(elevator.BuyUpdateItem()));
    EXPECT_TRUE(Registered(elevator.ShowHudItem()));
    EXPECT_FALSE(Find("Hud").ActiveSelf());
}

// The limit is 5 and lies outside: 4.9 opens the doors, exactly 5.0 closes them. Open and closed
// rows alternate, so each row needs the doors to move.
TEST_F(ElevatorControllerTest, DoorsFollowThePlayersDistanceAtTheNextWholeSecond) {
    // Only the elevator's own purchase is saved, neither the area's nor a level, and that is
    // enough for the bought state.
    world_.Model().SavePlaceIsPurchased("Hotel1Elevator2");
    Start();
    ASSERT_TRUE(In<States::ElevatorPurchasedState>());
    auto& player = *world_.Player().Transform();
    struct Case {
        float distance;
        bool open;
    };
    for (const Case& c : {Case{4.9f, true}, Case{5.0f, false}, Case{3.0f, true}, Case{7.0f, false}}) {
        // The elevator stands at x = 10, so a distance of 4.9 puts the player at 14.9.
        player.SetPosition({10.0f + c.distance, 0.0f, 0.0f});
        // Within the second nothing moves; at its end the doors answer.
        const float before = LeftDoorX();
        // Two halves add up to exactly one second in floating point, and each row uses one whole
        // second, so the tick falls at the end of every row.
        world_.Frame(0.5);
        EXPECT_FLOAT_EQ(LeftDoorX(), before) << c.distance;
        world_.Frame(0.5);
        // Closed means x = 0 and not the -0.4 the builder gave the door; open is the same offset
        // for both doors with opposite signs.
        EXPECT_FLOAT_EQ(LeftDoorX(), c.open ? -ElevatorView::_doorOpenXposition : 0.0f) << c.distance;
        EXPECT_FLOAT_EQ(Find("Right").GetTransform().LocalPosition().x,
                        c.open ? ElevatorView::_doorOpenXposition : 0.0f);
        // The doors keep their height and depth.
        EXPECT_FLOAT_EQ(Find("Left").GetTransform().LocalPosition().y, 1.0f);
        EXPECT_FLOAT_EQ(Find("Left").GetTransform().LocalPosition().z, 0.3f);
    }
}

}  // namespace
}  // namespace Game::Level::Entity::Elevator
