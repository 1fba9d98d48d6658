/*
 * Checks which goals GoalPicker offers and in what order, on a small hotel assembled in code. The
 * fixtures attach objects to an EntityWorld, wrap them in controllers and put raw pointers to
 * these into the world's manager, which the picker reads together with the wallet. The second
 * fixture builds on the first and adds supplies, carried rolls and staff. The tests change this
 * shared state and ask for candidates again, so the order of steps within a test matters. The
 * position handed to the picker is the origin throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../game/Level/Entity/EntityFixture.h"
#include "../game/Level/Entity/StaffFixture.h"
#include "../game/Level/Entity/Toilet/ToiletFixture.h"
#include "engine/Scene/Transform.h"
#include "autoplay/GoalPicker.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Loader/LoaderUnitView.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Entity/Utility/UtilityController.h"
#include "game/Level/Entity/Utility/UtilityView.h"
#include "game/Level/Inventory/InventoryController.h"
#include "game/Level/Inventory/InventoryView.h"

namespace Autoplay {
namespace {

using Game::Level::Entity::Room::RoomController;
using Game::Testing::RoomRecord;
using Game::Testing::ViewBuilder;

// A hotel without a reception: area 1 and room 0 owned, area 2 for 50, area 3 waiting for level 2,
// room 1 for 25 and room 2 for 60, and 55 in the wallet.
class GoalPickerTest : public ::testing::Test {
protected:
    // Areas come first, then rooms. All three room objects are placed ten units from the origin,
    // so their own distance gives the picker no reason to prefer one over another.
    void SetUp() override {
        for (const auto& config : {Game::Config::AreaConfig{.Number = 1, .TargetLvl = 0},
                                   Game::Config::AreaConfig{.Number = 2, .TargetLvl = 1, .PricePurchase = 50},
                                   Game::Config::AreaConfig{.Number = 3, .TargetLvl = 2, .PricePurchase = 20}}) {
            areas_.push_back(Game::Testing::MakeArea(world_, config));
            // The map is keyed by TargetLvl, not by Number: area 1 is stored under 0, area 2 under
            // 1 and area 3 under 2. Two configs with the same TargetLvl would overwrite each other
            // here.
            world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        }
        // A loop of its own, so that all three areas are in AreasMap before the first of them
        // enters its initial state.
        for (const auto& area : areas_)
            area->SwitchToState(std::make_unique<Game::Level::Entity::Area::States::AreaInitializeState>());
        AddRoom(RoomRecord(0, 1, 0), {0, 0, 10});
        AddRoom(RoomRecord(1, 1, 25), {10, 0, 0});
        AddRoom(RoomRecord(2, 1, 60), {-10, 0, 0});
    }
    // The manager holds raw pointers to controllers owned by rooms_. That vector is destroyed
    // before world_, so the list is emptied while the controllers still exist.
    void TearDown() override { world_.Manager().Rooms.clear(); }

    // The world keeps the object, rooms_ owns the controller and the manager only points to it.
    // The returned reference stays valid when more rooms are added, because growing the vector
    // moves the unique_ptrs and not the controllers.
    RoomController& AddRoom(const Game::Config::RoomConfig& config, glm::vec3 position) {
        auto& object = world_.Attach(ViewBuilder::Room(config, 2, position));
        rooms_.push_back(std::make_unique<RoomController>(
            object.GetComponent<Game::Level::Entity::Room::RoomView>(), world_.Context()));
        world_.Manager().Rooms.push_back(rooms_.back().get());
        return *rooms_.back();
    }
    // The predicate names goals to leave out: where it returns true, the goal is dropped. With the
    // default nullptr nothing is left out. No staff is passed, so cleaners and loaders play no
    // part in these lists.
    std::vector<Goal> Candidates(const GoalPicker::Avoided& avoided = nullptr) {
        return GoalPicker::Candidates(world_.Manager(), glm::vec3(0.0f), avoided);
    }
    static std::vector<GoalKind> Kinds(const std::vector<Goal>& goals) {
        std::vector<GoalKind> kinds;
        for (const Goal& goal : goals) kinds.push_back(goal.kind);
        return kinds;
    }

    // Declared first and therefore destroyed last, after the controllers below that were built
    // with its context.
    Game::Testing::EntityWorld world_{55};
    std::vector<std::unique_ptr<Game::Level::Entity::Area::AreaController>> areas_;
    std::vector<std::unique_ptr<RoomController>> rooms_;
};

// Each price is held against the whole wallet, not against what earlier goals would leave. The
// three Pay goals cost 25 + 25 + 50 = 100, yet all are listed with 55 in hand, since each one
// alone is covered.
TEST_F(GoalPickerTest, PaysForWhatTheWalletCoversRoomsBeforeAreasCheapestFirstThenWaits) {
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
    // Area 3 has a price of 20, but nothing counts as owed on it until its level is reached.
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &areas_[2]->ItemBuyUpdate()), 0) << "locked";

    // With 100 every open price is covered. Room 2 for 60 now takes index 2 and pushes the cheaper
    // area 2 for 50 behind it, so the kind of purchase decides before the price does.
    world_.Model().Cash = 100;
    EXPECT_EQ(Candidates()[2].item, &rooms_[2]->ItemBuyUpdate()) << "any room before an area";
    // Paid off: the purchase leaves the area's spot with nothing owed and off the list.
    for (int frame = 0; frame < 5; ++frame) areas_[1]->ItemBuyUpdate().FirePlayerOnItem();
    // The five calls above stand for five frames of the player on the spot, enough here to pay the
    // full 50.
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &areas_[1]->ItemBuyUpdate()), 0);
    // The remaining 50 would also cover area 3 at 20, so its absence shows that the level lock
    // still holds after area 2 is bought.
    EXPECT_EQ(Kinds(Candidates()), (std::vector<GoalKind>{GoalKind::Pay, GoalKind::Pay, GoalKind::Wait}))
        << "50 left: both rooms for 25, not room 2";
}

// The used room yields two Clean goals, and the money lying in it yields one CollectCash goal. The
// 8 is in the room's model and not in the wallet: if it counted as money in hand, 55 + 8 = 63
// would cover room 2 for 60 and a fourth Pay goal would appear.
TEST_F(GoalPickerTest, CleaningComesBeforeCashAndCashBeforePaying) {
    RoomController& room0 = *rooms_[0];
    room0.SwitchToState(std::make_unique<Game::Level::Entity::Room::States::RoomUsedState>());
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
    // Goals are matched by item pointer, so only the one cleaning spot is dropped. The list
    // shrinks from seven to six, and the other spot of the same room moves to the front.
    const auto rest = Candidates([first](const Goal& goal) { return goal.item == first; });
    EXPECT_EQ(rest.size(), goals.size() - 1);
    EXPECT_EQ(rest[0].kind, GoalKind::Clean);
    EXPECT_NE(rest[0].item, first);
}

// The hotel above with a toilet block and a supply store in area 1, and a character that carries two.
class SupplyGoalPickerTest : public GoalPickerTest {
protected:
    // The changed config has to be installed before a test adds a toilet, since the cabins are
    // meant to start under it. Install is given an address, which is why the copy is kept in a
    // member and not in a local that would be gone when SetUp returns.
    void SetUp() override {
        GoalPickerTest::SetUp();
        config_ = world_.GameConfig();
        config_.ToiletVisitsCountMax = 0;  // every cabin starts out of paper
        world_.Context().Install(&config_);
        // A capacity of 2 equals the number of cabins in a block, so in these tests one trip to
        // the shelf can serve the whole block.
        Game::Config::PlayerConfig::AttributeConfig capacity;
        capacity.Type = Game::Config::PlayerConfig::AttributeType::Capacity;
        capacity.NominalValue = 2.0f;
        world_.Player().Model().Attributes[capacity.Type] =
            std::make_unique<Game::Level::Player::AttributeModel>(capacity, 0.0f);
        // Recorded before any toilet controller exists. Toilet 1 can then be used at once, while
        // toilet 2, which has no such record, is offered for sale.
        world_.Model().SavePlaceIsPurchased("Hotel1WC1");
    }
    // Pointers held by the player and the manager are dropped first, then the controllers are
    // disposed of, and the base fixture clears the rooms last. The reverse order would leave the
    // world pointing to disposed controllers for a while.
    void TearDown() override {
        world_.Player().Model().Inventories.clear();
        for (auto& inventory : carried_) inventory->Dispose();
        world_.Manager().Toilets.clear();
        world_.Manager().Utility = nullptr;
        for (auto& toilet : toilets_) toilet->Dispose();
        if (store_) store_->Dispose();
        for (auto& cleaner : cleaners_) cleaner->Dispose();
        for (auto& loader : loaders_) loader->Dispose();
        GoalPickerTest::TearDown();
    }

    // Ownership is split as in AddRoom. The block gets two cabins, the first at the given position
    // and the second two units further along x.
    Game::Level::Entity::Toilet::ToiletController& AddToilet(int number, int price, glm::vec3 position) {
        auto& object =
            world_.Attach(Game::Testing::ToiletBlock(Game::Testing::ToiletRecord(number, 1, price), 2, 2, position));
        toilets_.push_back(std::make_unique<Game::Level::Entity::Toilet::ToiletController>(
            object.GetComponent<Game::Level::Entity::Toilet::ToiletView>(), world_.Context()));
        world_.Manager().Toilets.push_back(toilets_.back().get());
        return *toilets_.back();
    }
    // A store with a paper shelf at `paper` and a bin beside it.
    void AddStore(glm::vec3 paper) {
        // The view is filled completely, with its config, both spots and the meshes holder, before
        // the controller is built on it. Moving the object into the world moves only the
        // unique_ptr, so the pointers to the spots stay good.
        auto object = std::make_unique<Game::Testing::GameObject>("Store");
        auto& view = object->AddComponent<Game::Level::Entity::Utility::UtilityView>();
        view._config = Game::Config::UtilityConfig{.Area = 1, .TargetPurchaseProgress = 0};
        for (auto [kind, type, at] :
             {std::tuple{Game::Domain::InventoryType::ToiletPaper, Game::Domain::ItemType::GetInventory,
                         paper},
              std::tuple{Game::Domain::InventoryType::None, Game::Domain::ItemType::DropInventory,
                         paper + glm::vec3(2, 0, 0)}}) {
            auto& spotObject = object->AddChild(std::make_unique<Game::Testing::GameObject>("Spot"));
            spotObject.GetTransform().SetLocalPosition(at);
            auto& spot = spotObject.AddComponent<Game::Level::Core::ItemUtilityView>();
            spot._inventory = kind;
            spot._type = type;
            view._items.emplace_back(&spot);
        }
        view._meshesHolder = &object->AddChild(std::make_unique<Game::Testing::GameObject>("Meshes"));
        auto& attached = world_.Attach(std::move(object));
        store_ = std::make_unique<Game::Level::Entity::Utility::UtilityController>(
            attached.GetComponent<Game::Level::Entity::Utility::UtilityView>(), world_.Context());
        world_.Manager().Utility = store_.get();
    }
    // Adds to what is already carried: two calls with 1 leave the player with two rolls. The
    // player's list only points to the controllers, which carried_ owns.
    void Carry(int rolls) {
        for (int i = 0; i < rolls; ++i) {
            auto& object = world_.Attach(std::make_unique<Game::Testing::GameObject>("Roll"));
            carried_.push_back(std::make_unique<Game::Level::Inventory::InventoryController>(
                &object.AddComponent<Game::Level::Inventory::InventoryView>(),
                Game::Domain::InventoryType::ToiletPaper, world_.Context()));
            world_.Player().Model().Inventories.push_back(carried_.back().get());
        }
    }
    // Hides the base class version with its predicate, so a test here that wants to leave goals
    // out has to call GoalPicker directly. It reads staff_ at the time of the call, so staff must
    // be entered beforehand.
    std::vector<Goal> Candidates() {
        return GoalPicker::Candidates(world_.Manager(), glm::vec3(0.0f), nullptr, staff_);
    }

    Game::Config::GameConfig config_;
    // Starts without cleaners or loaders. The radius of 0.7 is handed back unchanged in Fetch
    // goals, so a test can recognise it.
    GoalPicker::Staff staff_ = [] {
        GoalPicker::Staff staff;
        staff.supplyRadius = 0.7f;
        return staff;
    }();
    std::vector<std::unique_ptr<Game::Level::Entity::Toilet::ToiletController>> toilets_;
    std::unique_ptr<Game::Level::Entity::Utility::UtilityController> store_;
    std::vector<std::unique_ptr<Game::Level::Inventory::InventoryController>> carried_;
    std::vector<std::unique_ptr<Game::Level::Entity::Cleaner::CleanerController>> cleaners_;
    std::vector<std::unique_ptr<Game::Level::Entity::Loader::LoaderController>> loaders_;
};

// An empty wallet keeps Pay goals out, so the lists show supply goals and the closing Wait only.
TEST_F(SupplyGoalPickerTest, FetchesPaperForTheCabinsThatRanOutAndDeliversWhatItCarries) {
    world_.Model().Cash = 0;
    auto& toilet = AddToilet(1, 0, {0, 0, 4});  // cabins at (0, 0, 4) and (2, 0, 4)
    EXPECT_TRUE(GoalPicker::IsRegistered(world_.Manager(), toilet.CabinesMap()[0].first));
    EXPECT_EQ(Kinds(Candidates()), std::vector<GoalKind>{GoalKind::Wait})
        << "no store, nothing to fetch from";

    AddStore({5, 0, 0});
    auto goals = Candidates();
    ASSERT_EQ(Kinds(goals), (std::vector<GoalKind>{GoalKind::Fetch, GoalKind::Wait}));
    // A Fetch goal carries no item, just a place. The shelf at (5, 0, 0) is chosen and not the bin
    // at (7, 0, 0), although both are spots of the same store.
    EXPECT_EQ(goals[0].item, nullptr);
    EXPECT_EQ(goals[0].position, glm::vec3(5, 0, 0));
    EXPECT_EQ(goals[0].radius, 0.7f);
    EXPECT_TRUE(goals[0].stand) << "a roll is handed out to a player who stops";

    // One roll for two cabins: the second is fetched before the round.
    Carry(1);
    // Two cabins wait and two rolls can be carried, so one roll is not yet enough. No Deliver goal
    // is offered alongside the Fetch.
    EXPECT_EQ(Kinds(Candidates()), (std::vector<GoalKind>{GoalKind::Fetch, GoalKind::Wait}));
    // Unless the shelf is given up on for a while: then the roll goes round.
    const auto noShelf = GoalPicker::Candidates(
        world_.Manager(), glm::vec3(0.0f), [](const Goal& goal) { return goal.kind == GoalKind::Fetch; },
        staff_);
    // Both cabins are listed although there is just one roll: the number of Deliver goals follows
    // the cabins waiting, not the rolls in hand.
    EXPECT_EQ(Kinds(noShelf), (std::vector<GoalKind>{GoalKind::Deliver, GoalKind::Deliver, GoalKind::Wait}));

    // As many rolls as cabins waiting (or as the player can carry): the round, nearest cabin first.
    Carry(1);
    // Two rolls now match the two cabins and the Fetch goal disappears. Seen from the origin the
    // cabins are 4 and about 4.47 units away, which gives their order.
    goals = Candidates();
    ASSERT_EQ(Kinds(goals), (std::vector<GoalKind>{GoalKind::Deliver, GoalKind::Deliver, GoalKind::Wait}));
    EXPECT_EQ(goals[0].item, toilet.CabinesMap()[0].first);
    EXPECT_TRUE(goals[0].stand);
    EXPECT_EQ(goals[0].radius, world_.GameConfig().ToiletItemRadius);
    EXPECT_EQ(goals[1].item, toilet.CabinesMap()[1].first);
    EXPECT_EQ(GoalPicker::CarriedPaper(world_.Manager()), 2);
}

// 200 covers each price by itself, so only the order is tested. Sorting by price happens within a
// group: 25, 25, 30, 60 for rooms and block, then 35, 45 for staff, then 50 for the area. Room 2
// for 60 thus precedes the loader for 35.
TEST_F(SupplyGoalPickerTest, PaysForToiletBlocksLikeRoomsThenHiresStaffBeforeAnArea) {
    world_.Model().Cash = 200;
    auto& toilet = AddToilet(2, 30, {0, 0, -10});
    using Game::Testing::StaffWorld;
    auto& cleanerObject = world_.Attach(
        StaffWorld::StaffObject<Game::Level::Entity::Cleaner::CleanerView, Game::Level::Entity::Cleaner::CleanerUnitView>(
            StaffWorld::Record<Game::Config::CleanerConfig>(1, 45)));
    cleaners_.push_back(std::make_unique<Game::Level::Entity::Cleaner::CleanerController>(
        cleanerObject.GetComponent<Game::Level::Entity::Cleaner::CleanerView>(), world_.Context()));
    auto& loaderObject = world_.Attach(
        StaffWorld::StaffObject<Game::Level::Entity::Loader::LoaderView, Game::Level::Entity::Loader::LoaderUnitView>(
            StaffWorld::Record<Game::Config::LoaderConfig>(1, 35)));
    loaders_.push_back(std::make_unique<Game::Level::Entity::Loader::LoaderController>(
        loaderObject.GetComponent<Game::Level::Entity::Loader::LoaderView>(), world_.Context()));
    loaders_.back()->InitializeStaff();
    // Rooms and toilets reach the picker through the manager, but staff only through this list, so
    // it must be filled before Candidates is called.
    staff_.cleaners.push_back(cleaners_.back().get());
    staff_.loaders.push_back(loaders_.back().get());

    std::vector<const Game::Level::Core::ItemController*> paid;
    for (const Goal& goal : Candidates()) {
        if (goal.kind == GoalKind::Pay) paid.push_back(goal.item);
    }
    // Rooms and the block by price, then the loader and the cleaner by price, then area 2.
    EXPECT_EQ(paid, (std::vector<const Game::Level::Core::ItemController*>{
                        &rooms_[0]->ItemBuyUpdate(), &rooms_[1]->ItemBuyUpdate(), &toilet.ItemBuyUpdate(),
                        &rooms_[2]->ItemBuyUpdate(), &loaders_[0]->ItemBuyUpdate(),
                        &cleaners_[0]->ItemBuyUpdate(), &areas_[1]->ItemBuyUpdate()}));
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &toilet.ItemBuyUpdate(), staff_), 30);
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &cleaners_[0]->ItemBuyUpdate(), staff_), 45);
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &cleaners_[0]->ItemBuyUpdate()), 0)
        << "without the staff list a cleaner's spot is nobody's";

    // Hired: its next level is paid like a staff upgrade, after the reception's and before any area.
    for (int frame = 0; frame < 5; ++frame) cleaners_[0]->ItemBuyUpdate().FirePlayerOnItem();
    ASSERT_TRUE(cleaners_[0]->Model().IsPurchased);
    // The same spot now asks 15 for the next level in place of the 45 for hiring.
    EXPECT_EQ(GoalPicker::PriceOwed(world_.Manager(), &cleaners_[0]->ItemBuyUpdate(), staff_), 15);
    const auto goals = Candidates();
    // Gives the index in the list. An item that is not listed gives goals.size(), so a missing
    // item on the left of the comparisons below makes them fail.
    const auto at = [&](const Game::Level::Core::ItemController* item) {
        return std::find_if(goals.begin(), goals.end(),
                            [item](const Goal& goal) { return goal.item == item; }) -
               goals.begin();
    };
    // The loader still to be hired for 35 stays ahead of the cleaner's upgrade for 15, so hiring
    // goes before upgrading even when it costs more.
    EXPECT_LT(at(&loaders_[0]->ItemBuyUpdate()), at(&cleaners_[0]->ItemBuyUpdate()));
    EXPECT_LT(at(&cleaners_[0]->ItemBuyUpdate()), at(&areas_[1]->ItemBuyUpdate()));
}

}  // namespace
}  // namespace Autoplay
