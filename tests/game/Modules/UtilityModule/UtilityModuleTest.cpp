/*
 * Tests how supplies travel from the store to the cabins, carried by the player or by loaders, and
 * how the carried stack follows the saved game. The fixture builds a level with store spots and
 * pools; tests then play the player by moving its transform and firing its idle event, or a loader
 * by raising a FakeStaff's arrivals. Supplies fly for a while, so Fly comes before a check on what
 * has landed and is left out to look at the moment in between. SetUp only injects the module,
 * which lets a test set saved kinds and capacity before Start rebuilds the stack from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../../Level/Entity/StaffFixture.h"
#include "../../Level/Player/PlayerScene.h"
#include "FakeStaff.h"
#include "engine/Scene/ComponentRegistry.h"
#include "game/ComponentTypes.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/Core/Inject/Injector.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Loader/States/LoaderWalkToUtilityState.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Utility/UtilityView.h"
#include "game/Level/Inventory/InventoryView.h"
#include "game/Modules/UtilityModule/UtilityModule.h"

namespace Game::Testing {
namespace {

using Engine::Scene::GameObject;
using Domain::ItemType;
using Level::Entity::Toilet::ItemToiletCabineView;
using Level::Entity::Toilet::ItemToiletController;
using Domain::InventoryType;
using Modules::UtilityModule::UtilityModule;
using Modules::UtilityModule::UtilityModuleView;

constexpr InventoryType Paper = InventoryType::ToiletPaper;
constexpr InventoryType Soda = InventoryType::SodaCan;

// Far enough apart that a stop at one spot is not taken for a stop at another.
const glm::vec3 kPaperSpot{10.0f, 0.0f, 0.0f};
const glm::vec3 kSodaSpot{20.0f, 0.0f, 0.0f};
const glm::vec3 kDropSpot{30.0f, 0.0f, 0.0f};

// A cabin out of supplies, registered in the game manager as waiting for a refill. Its owner's part
// (a refill on ITEM_FINISHED) is played by the test: the visits start again.
struct Cabin {
    // The view belongs to its scene object, while the controller belongs to this struct. The
    // refills count how often ITEM_FINISHED was raised.
    ItemToiletCabineView* view = nullptr;
    std::unique_ptr<ItemToiletController> item;
    int refills = 0;
};

// Cabins take their view in the constructor or through their field.
template <class C = ItemToiletController>
std::unique_ptr<C> MakeCabin(Engine::Scene::Transform* transform, ItemToiletCabineView* view,
                             std::string id) {
    std::unique_ptr<C> cabin;
    // The choice has to be made inside a template: the branch not taken depends on C and is never
    // instantiated, so it may call a constructor that C lacks.
    if constexpr (std::is_constructible_v<C, Engine::Scene::Transform*, float, ItemType,
                                          ItemToiletCabineView*, std::string, int>)
        cabin = std::make_unique<C>(transform, 1.0f, ItemType::DropInventory, view, std::move(id), 1);
    else
        cabin = std::make_unique<C>(transform, 1.0f, ItemType::DropInventory, std::move(id), 1);
    // Set in both cases; for a class without the view parameter this is the only place that
    // supplies it.
    cabin->View = view;
    return cabin;
}

// The supply module on a level object with the store (a paper spot, a soda spot and a drop spot)
// and a pool for each kind; the player is at the origin.
class UtilityModuleTest : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        // Must precede the pools, whose items are created from the registry by name.
        RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        auto level = std::make_unique<GameObject>("Level");
        view_ = &level->AddComponent<UtilityModuleView>();
        auto& store = level->AddChild(std::make_unique<GameObject>("Store"));
        auto& storeView = store.AddComponent<Level::Entity::Utility::UtilityView>();
        // The drop spot has no kind of its own, because it takes whatever lies on top of the
        // stack.
        storeView._items = {&Spot(store, "Paper", ItemType::GetInventory, Paper, kPaperSpot),
                            &Spot(store, "Soda", ItemType::GetInventory, Soda, kSodaSpot),
                            &Spot(store, "Drop", ItemType::DropInventory, InventoryType::None, kDropSpot)};
        view_->_toiletPaperPool = &Pool(*level, "PaperPool");
        view_->_sadaCanPool = &Pool(*level, "SodaPool");
        Populate(*level);
        game_->AddChild(std::move(level));
        // One frame with the level attached lets its components awake before the module is built
        // on the view.
        runtime_->RunFrame();
        injector_ = std::make_unique<Core::Inject::Injector>(context_);
        module_ = std::make_unique<UtilityModule>(view_);
        injector_->Inject(module_.get());
    }
    void TearDown() override {
        // The module goes first, while the cabins, the player and the scene it works with still
        // exist. Some tests have already disposed it, so Dispose has to bear a second call.
        module_->Dispose();
        module_.reset();
        cabins_.clear();
        PlayerScene::TearDown();
    }

    // More level content below the module's object, before it awakes.
    virtual void Populate(GameObject& /*level*/) {}

    void Start() {
        // The counters subscribe after Initialize and therefore count only what happens from then
        // on. A test that restarts the module calls Initialize directly, as a second Start would
        // add the listeners twice and double the counts.
        module_->Initialize();
        module_->ON_SUPPLY_PICKED.Add([this](InventoryType) { ++picked_; });
        module_->ON_SUPPLY_DELIVERED.Add([this](InventoryType) { ++delivered_; });
    }

    static Level::Core::ItemUtilityView& Spot(GameObject& store, const std::string& name, ItemType type,
                                              InventoryType kind, glm::vec3 position) {
        auto& object = store.AddChild(std::make_unique<GameObject>(name));
        object.GetTransform().SetPosition(position);
        auto& spot = object.AddComponent<Level::Core::ItemUtilityView>();
        spot._type = type;
        spot._inventory = kind;
        // A child of the spot, so its local offset follows it: for the paper spot at (10, 0, 0)
        // the aim is at (10, 1, 0).
        auto& aim = object.AddChild(std::make_unique<GameObject>("Aim"));
        aim.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        spot._aimTransform = &aim;
        return spot;
    }

    static Core::ComponentPoolFactory& Pool(GameObject& level, const std::string& name) {
        auto& object = level.AddChild(std::make_unique<GameObject>(name));
        auto& item = object.AddChild(std::make_unique<GameObject>("Item"));
        // Made by name: the pool clones it.
        item.AttachComponent(Engine::Scene::ComponentRegistry::Instance().Create("InventoryView"));
        // The template stays inactive, so that only its clones take part in the scene.
        item.SetActive(false);
        auto& pool = object.AddComponent<Core::ComponentPoolFactory>();
        pool.Configure(&item, 1, &object);
        return pool;
    }

    Cabin& AddCabin(InventoryType kind, glm::vec3 position) {
        // The running count gives each cabin its own object name and ID, such as Hotel1WC0Cabine0
        // and then Hotel1WC0Cabine1.
        auto& object = Place("Cabin" + std::to_string(cabins_.size()), position);
        auto cabin = std::make_unique<Cabin>();
        cabin->view = &object.AddComponent<ItemToiletCabineView>();
        cabin->view->_targetInventory = kind;
        cabin->item = MakeCabin(&object.GetTransform(), cabin->view,
                                "Hotel1WC0Cabine" + std::to_string(cabins_.size()));
        // As many visits as the maximum means the cabin is used up and waits for a supply; the
        // refill below sets the count back to 0.
        cabin->item->VisitsCountMax = 3;
        cabin->item->VisitsCount = 3;
        // The handler keeps this pointer because the owning one is moved into the list below. Each
        // cabin has its own heap allocation, so the pointer and the returned reference survive the
        // list growing.
        Cabin* raw = cabin.get();
        cabin->item->ITEM_FINISHED.Add([this, raw](Level::Core::ItemController*) {
            ++raw->refills;
            raw->item->VisitsCount = 0;
            gameManager_->RemoveItem(raw->item.get());
        });
        cabins_.push_back(std::move(cabin));
        // Done last: registering can send a free loader off at once, before this call returns, so
        // kind, visits and handler must be in place by then.
        gameManager_->AddItem(raw->item.get());
        return *raw;
    }

    void StopAt(glm::vec3 position) {
        // The move comes before the idle event, because the module looks at where the player
        // stands when the event arrives.
        player_->Transform()->SetPosition(position);
        player_->FireIdle();
    }
    void StopAt(const Cabin& cabin) {
        player_->Transform()->SetPosition(cabin.item->Transform()->Position());
        // A cabin needs this event as well: it names the item to serve, and the idle event that
        // follows completes the stop.
        gameManager_->FirePlayerTryDropInventory(cabin.item.get());
        player_->FireIdle();
    }
    // Long enough for any flight to land.
    void Fly() {
        // Eight steps of 0.05 make 0.4 seconds. A test that wants a supply still in the air runs a
        // single step instead.
        for (int i = 0; i < 8; ++i) Step(0.05f);
    }

    // Lists the kinds from bottom to top, landed supplies only. Its order can differ from Saved,
    // which loses the first entry of a kind when one is spent.
    std::vector<InventoryType> Stack() const {
        std::vector<InventoryType> kinds;
        for (auto* item : player_->Model().Inventories) kinds.push_back(item->Type());
        return kinds;
    }
    const std::vector<InventoryType>& Saved() const { return gameManager_->Model.InventoryTypes; }

    // The character in use, made to carry `capacity`.
    void SetCapacity(int capacity) {
        // Kept in a member so that the config lives as long as the fixture, not just this call.
        // Tests swap the model only while the stack is empty: before Start, with the character
        // screen open or after Dispose.
        capacityConfig_ =
            Config::GameConfig::FromJson({{"_attributeConfigs",
                                           {{{"Type", "Capacity"}, {"NominalValue", capacity}},
                                            {{"Type", "WalkSpeed"}, {"NominalValue", 3.0}},
                                            {{"Type", "RotateSpeed"}, {"NominalValue", 10.0}}}},
                                          {"_playerConfigs", {{{"Index", "Player0"}, {"Body", "Body0"}}}}},
                                         "test");
        player_->SetModel(std::make_unique<Level::Player::PlayerModel>(capacityConfig_.PlayersMap.at(0),
                                                                       capacityConfig_, *gameManager_));
    }

    FakeStaff& Hire(InventoryType kind, glm::vec3 home) {
        auto& holder = Place("Holder" + std::to_string(module_->Staff().size()), home);
        auto staff = std::make_unique<FakeStaff>(kind, &holder.GetTransform());
        // The reference is taken before the move; from then on the module owns the loader, and the
        // reference is good only until the module lets it go. If a matching cabin is already
        // waiting, AddStaff gives the first order at once.
        FakeStaff& raw = *staff;
        module_->AddStaff(std::move(staff));
        return raw;
    }

    UtilityModuleView* view_ = nullptr;
    std::unique_ptr<Core::Inject::Injector> injector_;
    std::unique_ptr<UtilityModule> module_;
    std::vector<std::unique_ptr<Cabin>> cabins_;
    Config::GameConfig capacityConfig_;
    int picked_ = 0;
    int delivered_ = 0;
};

TEST_F(UtilityModuleTest, CapacityTwoPicksOnePerStopAndRefillsTwoCabinsBottomFirst) {
    Start();
    Cabin& first = AddCabin(Paper, {0.0f, 0.0f, 10.0f});
    Cabin& second = AddCabin(Paper, {5.0f, 0.0f, 10.0f});

    StopAt(kPaperSpot);
    // The module's list holds supplies from the moment they leave the store, whereas the player's
    // stack gains them only on landing.
    EXPECT_EQ(module_->Inventories().size(), 1u);
    // Still in the air: nothing counts as carried yet.
    EXPECT_TRUE(Stack().empty());
    Fly();
    EXPECT_EQ(Stack(), std::vector<InventoryType>{Paper});
    StopAt(kPaperSpot);
    Fly();
    StopAt(kPaperSpot);  // full: nothing more is handed out
    Fly();
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Paper}));
    EXPECT_EQ(Saved(), (std::vector<InventoryType>{Paper, Paper}));
    EXPECT_EQ(picked_, 2);
    // The stack sits on the player's slots.
    EXPECT_NEAR(
        glm::distance(player_->Model().Inventories[1]->View()->Position(), player_->GetInventoryPosition(1)),
        0.0f, 0.01f);

    // Remembered to prove which paper is spent: after the stop, slot 0 must hold the other one.
    auto* bottom = player_->Model().Inventories[0];
    StopAt(first);
    // The supply leaves the stack as its flight starts, but the cabin is refilled only when it
    // lands.
    EXPECT_EQ(player_->Model().Inventories.size(), 1u);
    EXPECT_NE(player_->Model().Inventories[0], bottom);
    // A second stop before the supply lands does not spend another one.
    StopAt(first);
    Fly();
    EXPECT_EQ(first.refills, 1);
    EXPECT_EQ(first.item->Model().Duration, 0.0f);
    StopAt(second);
    Fly();
    EXPECT_EQ(second.refills, 1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(delivered_, 2);
    // Landed supplies go back to their pool.
    EXPECT_TRUE(module_->Inventories().empty());
    EXPECT_EQ(view_->ToiletPaperPool()->CountInstances(), 0);
}

TEST_F(UtilityModuleTest, TwoStopsWithinOneFlightGetTwoSuppliesBeyondTheLandedCount) {
    SetCapacity(3);
    gameManager_->Model.InventoryTypes = {Paper, Paper};
    Start();
    Fly();
    // Capacity is compared with landed supplies. Both stops see 2 against a limit of 3, since the
    // first paper is still flying 0.05 seconds later, and so the stack ends at 2 + 2 = 4.
    StopAt(kPaperSpot);
    Step(0.05f);
    StopAt(kPaperSpot);
    Fly();
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Paper, Paper, Paper}));
    EXPECT_EQ(Saved().size(), 4u);
}

TEST_F(UtilityModuleTest, TheDropSpotThrowsAwayTheTopSupplyOnePerStop) {
    SetCapacity(3);
    gameManager_->Model.InventoryTypes = {Paper, Soda, Paper};
    Start();
    StopAt(kDropSpot);
    // Checked without Fly: the thrown supply leaves the stack and the save at once, and its flight
    // only delays its return to the pool.
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Soda}));
    // The first saved paper goes; the kinds left are what counts.
    EXPECT_EQ(Saved(), (std::vector<InventoryType>{Soda, Paper}));
    Fly();
    EXPECT_EQ(module_->Inventories().size(), 2u);
    StopAt(kDropSpot);
    StopAt(kDropSpot);
    StopAt(kDropSpot);  // nothing left to throw
    Fly();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(module_->Inventories().empty());
}

TEST_F(UtilityModuleTest, SodaOnlyDeliversNothingToAPaperCabin) {
    gameManager_->Model.InventoryTypes = {Soda, Soda};
    Start();
    Cabin& cabin = AddCabin(Paper, {0.0f, 0.0f, 10.0f});
    // No paper is found in the stack, so no flight starts and both sodas stay, in the stack as in
    // the save.
    StopAt(cabin);
    Fly();
    EXPECT_EQ(cabin.refills, 0);
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Soda, Soda}));
    EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(UtilityModuleTest, TheSavedStackIsRebuiltUpToTheCapacityAndKeptWhole) {
    gameManager_->Model.InventoryTypes = {Paper, Paper, Soda, Paper};
    gameManager_->Model.Save();
    Start();
    // The default character carries two, so only the first two of the four saved kinds are
    // rebuilt; the save itself is not cut down to match.
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Paper}));
    EXPECT_EQ(Saved().size(), 4u);
    // The new items are pulled from the store onto the player.
    Fly();
    EXPECT_NEAR(
        glm::distance(player_->Model().Inventories[0]->View()->Position(), player_->GetInventoryPosition(0)),
        0.0f, 0.01f);

    // The character screen puts the stack away and rebuilds it on the character chosen.
    gameManager_->FirePlayersHudOpen(true);
    EXPECT_TRUE(Stack().empty());
    // Changed while the stack is put away, as choosing another character would do. The larger
    // capacity now brings back the two kinds that did not fit before.
    SetCapacity(5);
    gameManager_->FirePlayersHudOpen(false);
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Paper, Soda, Paper}));
    // A close without an open does not show the saved kinds twice.
    gameManager_->FirePlayersHudOpen(false);
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Paper, Soda, Paper}));

    // A restart reads the saved kinds again.
    module_->Dispose();
    EXPECT_TRUE(player_->Model().Inventories.empty());
    SetCapacity(2);
    // Back at capacity 2 the stack is short again, yet the save still holds all four kinds:
    // neither Dispose nor the rebuild writes to it.
    module_->Initialize();
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{Paper, Paper}));
    EXPECT_EQ(Saved(), (std::vector<InventoryType>{Paper, Paper, Soda, Paper}));
}

TEST_F(UtilityModuleTest, ALoaderFetchesFromTheStoreCarriesToTheCabinAndIsFreeAgain) {
    Start();
    FakeStaff& loader = Hire(Paper, {0.0f, 0.0f, -5.0f});
    Cabin& cabin = AddCabin(Paper, {0.0f, 0.0f, 10.0f});
    ASSERT_EQ(loader.Last(), "WalkToUtility");
    EXPECT_EQ(loader.Target, kPaperSpot);

    loader.FireStaffArrivedToUtility();
    Fly();
    EXPECT_EQ(loader.Inventories, 1);
    EXPECT_EQ(picked_, 1);
    ASSERT_EQ(loader.Last(), "WalkToItem");
    EXPECT_EQ(loader.Target, cabin.item->Transform()->Position());
    // Taken: the player's search no longer offers it.
    EXPECT_EQ(gameManager_->FindUsedItem(-1, ItemType::DropInventory), nullptr);

    loader.FireArrivedToItem();
    // The loader's count drops as the supply leaves its hands, and it is sent home without waiting
    // for the landing.
    EXPECT_EQ(loader.Inventories, 0);
    EXPECT_EQ(loader.Last(), "WalkHome");
    Fly();
    EXPECT_EQ(cabin.refills, 1);
    EXPECT_EQ(delivered_, 1);
    loader.FireArrivedHome();
    EXPECT_EQ(loader.Last(), "Idle");

    // Free again: the next cabin of its kind is its errand.
    AddCabin(Paper, {5.0f, 0.0f, 10.0f});
    EXPECT_EQ(loader.Last(), "WalkToUtility");
}

TEST_F(UtilityModuleTest, ALoaderReachingACabinRefilledMeanwhileKeepsItsSupplyForTheNext) {
    gameManager_->Model.InventoryTypes = {Paper};
    Start();
    Fly();
    Cabin& cabin = AddCabin(Paper, {0.0f, 0.0f, 10.0f});
    // Hired after the cabin was registered, so the errand comes from the module's search at
    // hiring, not from the cabin's arrival.
    FakeStaff& loader = Hire(Paper, {0.0f, 0.0f, -5.0f});
    ASSERT_EQ(loader.Last(), "WalkToUtility");
    loader.FireStaffArrivedToUtility();
    Fly();
    ASSERT_EQ(loader.Last(), "WalkToItem");

    // The loader has taken the cabin out of the search, but StopAt names it directly, so the
    // player can still serve it.
    StopAt(cabin);  // the player is quicker
    Fly();
    EXPECT_EQ(cabin.refills, 1);
    loader.FireArrivedToItem();
    EXPECT_EQ(loader.Last(), "WalkHome");
    // The refilled cabin needs nothing, so the paper stays with the loader; the unchanged refill
    // count after Fly shows that none was sent.
    EXPECT_EQ(loader.Inventories, 1);
    Fly();
    EXPECT_EQ(cabin.refills, 1);
    loader.FireArrivedHome();

    // Served straight from home, without a trip to the store.
    Cabin& next = AddCabin(Paper, {5.0f, 0.0f, 10.0f});
    EXPECT_EQ(loader.Last(), "WalkToItem");
    loader.FireArrivedToItem();
    Fly();
    EXPECT_EQ(next.refills, 1);
    EXPECT_EQ(loader.Inventories, 0);
}

TEST_F(UtilityModuleTest, ALoaderServesCabinsWaitingBehindOneOfAKindNobodyServes) {
    Start();
    AddCabin(Soda, {0.0f, 0.0f, 10.0f});  // no soda loader: it waits for the player
    Cabin& paper = AddCabin(Paper, {5.0f, 0.0f, 10.0f});
    FakeStaff& loader = Hire(Paper, {0.0f, 0.0f, -5.0f});
    EXPECT_EQ(loader.Last(), "WalkToUtility");
    loader.FireStaffArrivedToUtility();
    Fly();
    Cabin& later = AddCabin(Paper, {8.0f, 0.0f, 10.0f});  // the loader is busy: it waits
    loader.FireArrivedToItem();
    // With its supply spent and another paper cabin waiting, the loader goes straight back to the
    // store instead of home first.
    EXPECT_EQ(loader.Last(), "WalkToUtility");
    Fly();
    EXPECT_EQ(paper.refills, 1);
    loader.FireStaffArrivedToUtility();
    Fly();
    loader.FireArrivedToItem();
    Fly();
    EXPECT_EQ(later.refills, 1);
}

// A paper loader hired in an earlier session, as the level makes it.
class UtilityModuleLoaderTest : public UtilityModuleTest {
protected:
    void Populate(GameObject& level) override {
        auto config = StaffWorld::Record<Config::LoaderConfig>(1, 10);
        auto object =
            StaffWorld::StaffObject<Level::Entity::Loader::LoaderView, Level::Entity::Loader::LoaderUnitView>(
                config);
        // Must match the kind of the cabin the test adds, or the loader would leave it waiting.
        object->GetComponent<Level::Entity::Loader::LoaderView>()->_targetInventory = Paper;
        level.AddChild(std::move(object));
        level.AddChild(ViewBuilder::Area(Config::AreaConfig{.Number = 1, .TargetLvl = 1}));
        // Written to the save before the module initializes, so the loader starts out hired and
        // needs no purchase.
        gameManager_->Model.SavePlaceIsPurchased(Domain::GameModel::GenerateEntityID(
            gameManager_->Model.Hotel, Domain::EntityType::Loader, config.Number));
    }

    void Arrive(glm::vec3 position) {
        // Sets the unit down at its destination and runs one step, in which its walking state can
        // notice the arrival.
        loader_->UnitView().SetPosition(position);
        Step(0.05f);
    }

    // Borrowed from the module, so not to be used after Dispose.
    Level::Entity::Loader::LoaderController* loader_ = nullptr;
};

TEST_F(UtilityModuleLoaderTest, TheLevelsLoaderRunsTheErrandFromStoreToCabin) {
    // The loader's area search needs the hotel's first area (bought from the start).
    auto area = std::make_unique<Level::Entity::Area::AreaController>(
        view_->Owner().GetComponentInChildren<Level::Entity::Area::AreaView>(), context_);
    // The map holds a plain pointer to the local area, under the area's configured number 1.
    gameManager_->AreasMap[1] = area.get();
    Start();
    ASSERT_EQ(module_->Staff().size(), 1u);
    loader_ = dynamic_cast<Level::Entity::Loader::LoaderController*>(module_->Staff()[0]);
    ASSERT_NE(loader_, nullptr);
    Cabin& cabin = AddCabin(Paper, {0.0f, 0.0f, 10.0f});
    // The errand is given while the cabin is being added, so the state is already right without a
    // frame in between.
    ASSERT_NE(dynamic_cast<Level::Entity::Loader::States::LoaderWalkToUtilityState*>(loader_->CurrentState()),
              nullptr);
    Arrive(kPaperSpot);
    Fly();
    EXPECT_EQ(loader_->Inventories, 1);
    Arrive(cabin.item->Transform()->Position());
    Fly();
    EXPECT_EQ(cabin.refills, 1);
    EXPECT_EQ(loader_->Inventories, 0);
    EXPECT_EQ(picked_, 1);
    EXPECT_EQ(delivered_, 1);

    // Disposed here because the fixture's TearDown runs only after the local area has been
    // destroyed.
    module_->Dispose();
    EXPECT_TRUE(module_->Staff().empty());
    // Emptied before the area goes out of scope, so that the manager keeps no dangling pointer for
    // TearDown.
    gameManager_->AreasMap.clear();
}

}  // namespace
}  // namespace Game::Testing
