/*
 * Loads a small hotel scene from test data and checks that its views gather their children, carry
 * their records and change the scene objects when called. The fixture registers the component
 * types, loads the file and moves its roots into a world; the tests then call the views and look
 * the affected objects up by path. Time passes only where a test advances a virtual clock and
 * steps a timer. The last two tests need no hotel: one checks the sign's texts as plain functions
 * of their values, the other how the loader reads enumeration fields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/SceneLoader.h"
#include "engine/Scene/World.h"
#include "engine/Time/Clock.h"
#include "engine/UI/Text.h"
#include "game/ComponentTypes.h"
#include "game/Core/Timer.h"
#include "game/GameConstants.h"
#include "game/Level/Core/EntityHudView.h"
#include "game/Level/Core/EntityModel.h"
#include "game/Level/Core/ItemFillBarView.h"
#include "game/Level/Core/ItemModel.h"
#include "game/Modules/EntityModule/EntityModuleView.h"

namespace {

using Engine::Scene::ComponentRegistry;
using Engine::Scene::GameObject;
using Engine::Scene::SceneLoader;
using Game::Level::Core::EntityHudView;
using Game::Domain::EntityType;
using Game::Domain::ItemType;
using Game::Modules::EntityModule::EntityModuleView;

// The data folder comes from the build as a macro that expands to a path string.
const std::filesystem::path kHotels = std::filesystem::path(BELLHOP_TEST_DATA) / "hotels";

// The small hotel fixture, attached to a world so that its views awake.
class HotelViewsTest : public ::testing::Test {
protected:
    // The types have to be registered before loading, because the loader creates components
    // through the registry. The views awake when the roots join the scene, so the module's lists
    // are read only after that.
    void SetUp() override {
        Game::RegisterComponentTypes(ComponentRegistry::Instance());
        SceneLoader loader(ComponentRegistry::Instance(), kHotels);
        auto loaded = loader.LoadSceneFile("Good.json");
        auto& scene = world_.CreateScene(loaded.name, 1);
        for (auto& root : loaded.roots) scene.AddRoot(std::move(root));
        scene_ = &scene;
        module_ = scene.Find("Level")->GetComponent<EntityModuleView>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // module_ without checking it again.
        ASSERT_NE(module_, nullptr);
    }

    // Throws on a wrong path, so the test fails with the path in its message instead of
    // dereferencing null.
    GameObject& Find(const std::string& path) const {
        GameObject* object = scene_->Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }

    // Owns the scene and its objects; the two pointers below only borrow from it.
    Engine::Scene::World world_;
    Engine::Scene::Scene* scene_ = nullptr;
    EntityModuleView* module_ = nullptr;
};

// Sizes alone would not show the order, so the names at chosen indices are compared too: the third
// area view must be Area3.
TEST_F(HotelViewsTest, EntityModuleViewGathersTheViewsInTheLevelsOrder) {
    ASSERT_EQ(module_->AreaViews.size(), 3u);
    EXPECT_EQ(module_->AreaViews[0]->Owner().Name(), "Area1");
    EXPECT_EQ(module_->AreaViews[2]->Owner().Name(), "Area3");
    ASSERT_EQ(module_->RoomViews.size(), 2u);
    EXPECT_EQ(module_->RoomViews[1]->Owner().Name(), "Room1");
    EXPECT_EQ(module_->ToiletViews.size(), 1u);
    EXPECT_EQ(module_->CleanerViews.size(), 1u);
    EXPECT_EQ(module_->ElevatorViews.size(), 1u);
    ASSERT_NE(module_->UtilityView, nullptr);
    EXPECT_EQ(module_->UtilityView->Sign(), -1);
    EXPECT_EQ(module_->UtilityView->Items()[0]->Inventory(),
              Game::Domain::InventoryType::ToiletPaper);
    EXPECT_FLOAT_EQ(module_->UtilityView->Items()[0]->AimPosition().y, 1.0f);
}

TEST_F(HotelViewsTest, ViewsCarryTheirTypesAndRecords) {
    const auto* room = module_->RoomViews[1];
    EXPECT_EQ(room->Type(), EntityType::Room);
    EXPECT_EQ(room->Config().PricePurchase, 50);
    ASSERT_EQ(room->Config().Lvls.size(), 2u);
    EXPECT_FLOAT_EQ(room->Config().Lvls[1].CleaningTime, 0.8f);
    EXPECT_EQ(room->CameraAngleSign(), 1);
    EXPECT_EQ(room->ItemBuyUpdateView()->Type(), ItemType::BuyUpdate);
    EXPECT_EQ(room->Items()[0]->Type(), ItemType::Clean);
    EXPECT_EQ(room->InsideWalls()->Icons().size(), 2u);
    EXPECT_FLOAT_EQ(room->CustomerPosition().y, 0.5f);
    // The dimmed light is off once the room exists.
    EXPECT_FALSE(Find("Level/Rooms/Room1/Dark").ActiveSelf());

    const auto* area = module_->AreaViews[1];
    EXPECT_EQ(area->Type(), EntityType::Area);
    EXPECT_EQ(area->Config().TargetLvl, 2);
    EXPECT_EQ(area->Config().PricePurchase, 250);
    EXPECT_EQ(module_->ToiletViews[0]->Type(), EntityType::WC);
    EXPECT_EQ(module_->ElevatorViews[0]->Config().PricePurchase, 5000);
    EXPECT_EQ(module_->CleanerViews[0]->Config().Lvls.size(), 1u);
}

TEST_F(HotelViewsTest, AreaShowsItsFloorsAndWallsForTheLevel) {
    auto* area = module_->AreaViews[1];
    ASSERT_EQ(area->HidingWallsViews().size(), 2u);
    EXPECT_EQ(area->HidingWallsViews()[0]->HideOnArea(), 1);
    EXPECT_EQ(area->HidingWallsViews()[1]->HideOnArea(), 3);
    ASSERT_EQ(area->FloorViews().size(), 1u);

    auto& lvl1 = Find("Level/Areas/Area2/Floors/Floor/Lvl1");
    auto& lvl2 = Find("Level/Areas/Area2/Floors/Floor/Lvl2");
    auto& wall = Find("Level/Areas/Area2/Hiding/To3/Lvl1");
    // Levels count from 1 and exactly one floor variant is expected to show: level 2 turns Lvl2 on
    // and Lvl1 off.
    area->UpdateFloors(2);
    area->UpdateHidingWalls(2);
    EXPECT_FALSE(lvl1.ActiveSelf());
    EXPECT_TRUE(lvl2.ActiveSelf());
    // This wall is up at level 2 although its object is named Lvl1; the Hide call below takes it
    // down.
    EXPECT_TRUE(wall.ActiveSelf());
    area->HideFloors();
    area->HideHidingWalls();
    EXPECT_FALSE(lvl2.ActiveSelf());
    EXPECT_FALSE(wall.ActiveSelf());
}

TEST_F(HotelViewsTest, PlaceWallSetsAreGatheredBelowTheirHolders) {
    auto* toilet = module_->ToiletViews[0];
    EXPECT_EQ(toilet->WallsHiddenState().size(), 1u);
    ASSERT_EQ(toilet->WallsPurchasedState().size(), 2u);
    // Hiding first makes the update below meaningful, since the pieces would otherwise have to be
    // assumed off beforehand.
    toilet->HideWallsPurchasedState();
    EXPECT_FALSE(Find("Level/Toilets/Toilet0/Bought/B2/M").ActiveSelf());
    toilet->UpdateWallsPurchasedState(4);
    EXPECT_TRUE(Find("Level/Toilets/Toilet0/Bought/B1/M").ActiveSelf());
    EXPECT_TRUE(Find("Level/Toilets/Toilet0/Bought/B2/M").ActiveSelf());
    // The hidden-state piece is still active: hiding and updating the bought walls must not touch
    // the other set.
    EXPECT_TRUE(Find("Level/Toilets/Toilet0/Hidden/H1/M").ActiveSelf());

    const auto& points = toilet->Line()->Points();
    // Points come in the order of the queue, and LineController offers places in that same order,
    // so P0 has to be the head.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->Name(), "P0");
    EXPECT_EQ(points[1]->Name(), "P1");
    EXPECT_EQ(toilet->Items()[0]->TargetInventory(), Game::Domain::InventoryType::ToiletPaper);
}

// The doors move 0.85 along x in opposite directions and keep their other coordinates, such as y
// 1.0 and z 0.3. Closing brings back the placed position and does not zero the whole vector. Both
// calls take effect at once, without a frame step.
TEST_F(HotelViewsTest, ElevatorDoorsSlideFromTheirPlacedPositions) {
    auto* elevator = module_->ElevatorViews[0];
    auto& left = Find("Level/Elevator/Left").GetTransform();
    auto& right = Find("Level/Elevator/Right").GetTransform();
    elevator->OpenDoor();
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -0.85f);
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 0.85f);
    EXPECT_FLOAT_EQ(left.LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(right.LocalPosition().z, 0.3f);
    elevator->CloseDoor();
    EXPECT_FLOAT_EQ(left.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(left.LocalPosition().z, 0.3f);
}

TEST_F(HotelViewsTest, CabinDoorClosesAfterTheDelayOfGameTime) {
    auto* cabin = module_->ToiletViews[0]->Items()[0].Get();
    auto& door = Find("Level/Toilets/Toilet0/Cabin0/Door").GetTransform();
    Engine::Time::VirtualClock clock;
    Game::Core::Timer timer(clock);
    // Advancing the clock alone moves nothing; the timer passes time on when it is stepped, so
    // each Advance below is followed by a FrameStep.
    timer.FrameStep();

    cabin->OpenDoor();
    EXPECT_NEAR(door.LocalEulerAngles().y, 110.0f, 1e-3f);
    cabin->CloseDoorWithDelay(timer);
    // The two advances bracket the delay: at 1.9 seconds the door is still open, and at 1.9 + 0.2
    // = 2.1 it has closed.
    clock.Advance(1.9);
    timer.FrameStep();
    EXPECT_NEAR(door.LocalEulerAngles().y, 110.0f, 1e-3f);
    clock.Advance(0.2);
    timer.FrameStep();
    EXPECT_NEAR(door.LocalEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_FALSE(cabin->IsDoorClosePending());

    // Opening again in the wait cancels the pending close.
    cabin->CloseDoorWithDelay(timer);
    cabin->OpenDoor();
    // Three seconds is well past the delay, so a close that was still pending would have shown by
    // now.
    clock.Advance(3.0);
    timer.FrameStep();
    EXPECT_NEAR(door.LocalEulerAngles().y, 110.0f, 1e-3f);
}

TEST_F(HotelViewsTest, SignShowsOneModeAtATime) {
    auto* sign = module_->AreaViews[0]->HudView();
    ASSERT_NE(sign, nullptr);
    // The test supplies its own three icons, so the result does not depend on what the scene file
    // assigned to the sign.
    auto& locked = scene_->GetWorld().Instantiate(GameObject("Locked"), *scene_);
    auto& purchase = scene_->GetWorld().Instantiate(GameObject("Purchase"), *scene_);
    auto& update = scene_->GetWorld().Instantiate(GameObject("Update"), *scene_);
    sign->_lockedIcon = &locked;
    sign->_purchaseIcon = &purchase;
    sign->_updateIcon = &update;
    sign->Locked();
    // Each call has to switch the other two icons off as well, because nothing resets them between
    // the modes.
    EXPECT_TRUE(locked.ActiveSelf() && !purchase.ActiveSelf() && !update.ActiveSelf());
    sign->ReadyToPuchase();
    EXPECT_TRUE(!locked.ActiveSelf() && purchase.ActiveSelf() && !update.ActiveSelf());
    sign->ReadyToUpdate();
    EXPECT_TRUE(!locked.ActiveSelf() && !purchase.ActiveSelf() && update.ActiveSelf());
}

// Adds nothing to EntityModel but its inherited constructors, so that the test can fill the fields
// by hand.
struct PlaceModel : Game::Level::Core::EntityModel {
    using EntityModel::EntityModel;
};

TEST_F(HotelViewsTest, SignRedrawsItsTextsWhenItsModelChanges) {
    auto* sign = module_->RoomViews[0]->HudView();
    auto& hud = Find("Level/Rooms/Room0/Hud");
    auto& info = hud.AddComponent<Engine::UI::Text>();
    auto& price = hud.AddComponent<Engine::UI::Text>();
    sign->_infoText = &info;
    sign->_priceText = &price;
    // The texts were added after loading, so their pending starts are run before the sign writes
    // to them.
    world_.RunPendingStarts();

    PlaceModel model("Hotel1Room0", 0, EntityType::Room);
    model.PricePurchase = 1500;
    // Setting the model draws the texts at once, without SetChanged. The price 1500 is shortened
    // to 1.5k.
    sign->SetModel(&model);
    EXPECT_EQ(info.GetText(), "ROOM");
    EXPECT_EQ(price.GetText(), std::string(Game::GameConstants::CashIcon) + " 1.5k");

    model.IsPurchased = true;
    model.PriceUpdate = 60;
    model.LvlNext = 1;
    // Writing the fields notifies nobody; this call makes the sign redraw. A bought room shows the
    // update price 60 instead of 1500, and the next level, counted from 0, is shown one higher: 1
    // becomes LVL 2.
    model.SetChanged();
    EXPECT_EQ(sign->Info(), "LVL 2");
    EXPECT_EQ(price.GetText(), std::string(Game::GameConstants::CashIcon) + " 60");
    // The model is a local that dies before the fixture's world, so the sign has to let go of it
    // first.
    sign->SetModel(nullptr);
}

TEST_F(HotelViewsTest, FillBarIsShownExactlyWhileWorkIsLeft) {
    auto* desk = Find("Level/Reception/Desk").GetComponent<Game::Level::Core::ItemFillBarView>();
    ASSERT_NE(desk, nullptr);
    auto& bar = Find("Level/Reception/Desk/Bar");
    world_.RunPendingStarts();

    Game::Level::Core::ItemModel item;
    item.Duration = 1.0f;
    item.DurationNominal = 1.0f;
    desk->SetModel(&item);
    EXPECT_TRUE(bar.ActiveSelf());
    // No work left hides the bar, and 0.4 left shows it again, so visibility is worked out anew on
    // every change and hiding is not final.
    item.Duration = 0.0f;
    item.SetChanged();
    EXPECT_FALSE(bar.ActiveSelf());
    item.Duration = 0.4f;
    item.SetChanged();
    EXPECT_TRUE(bar.ActiveSelf());
    // Detached for the same reason as the sign's model: the item goes out of scope while the bar
    // lives on.
    desk->SetModel(nullptr);
}

TEST(EntityHudViewTest, TextsFollowTheKindAndTheStep) {
    const std::string cash(Game::GameConstants::CashIcon);
    struct Case {
        EntityHudView::Values values;
        std::string info;
        std::string price;
    };
    // The first flag makes an area or elevator show the level it waits for, with an empty price.
    // The second switches from the purchase price to the update price: the room row moves from 150
    // to 60 and its next step 1 reads LVL 2. The update text depends on the kind, so a cleaner
    // shows SPEED where a room shows a level.
    const Case cases[] = {
        {{EntityType::Room, false, false, 0, 150, 0, 1}, "ROOM", cash + " 150"},
        {{EntityType::WC, false, false, 0, 80, 0, 0}, "WC", cash + " 80"},
        {{EntityType::Area, true, false, 3, 500, 0, 0}, "LEVEL 3", ""},
        {{EntityType::Area, false, false, 3, 500, 0, 0}, "NEW AREA", cash + " 500"},
        {{EntityType::Elevator, true, false, 4, 900, 0, 0}, "LEVEL 4", ""},
        {{EntityType::Elevator, false, false, 4, 900, 0, 0}, "NEW HOTEL", cash + " 900"},
        {{EntityType::Room, false, true, 0, 150, 60, 1}, "LVL 2", cash + " 60"},
        {{EntityType::Cleaner, false, true, 0, 40, 70, 1}, "SPEED", cash + " 70"},
        {{EntityType::Reception, false, true, 0, 0, 90, 2}, "RECEPTIONIST", cash + " 90"},
    };
    for (const auto& c : cases) {
        // The expected info text is streamed as a label, so that a failure names its row.
        EXPECT_EQ(EntityHudView::InfoText(c.values), c.info) << c.info;
        EXPECT_EQ(EntityHudView::PriceText(c.values), c.price) << c.info;
    }
}

TEST(SceneEnumTest, EnumerationFieldsTakeNamesOrNumbersAndRefuseOthers) {
    // This test does not use the fixture, so it registers the types itself. The registry is shared
    // by the process, so registration has to bear being repeated.
    Game::RegisterComponentTypes(ComponentRegistry::Instance());
    SceneLoader loader(ComponentRegistry::Instance(), kHotels);
    // Builds the smallest scene for the case, one object with one ItemView, where only the value
    // of the enumeration field varies.
    const auto scene = [&](const nlohmann::json& type) {
        return nlohmann::json{
            {"objects", {{{"name", "Spot"}, {"components", {{{"type", "ItemView"}, {"_type", type}}}}}}}};
    };
    auto byNumber = loader.ParseScene(scene(4), "spot.json");
    EXPECT_EQ(byNumber.roots[0]->GetComponent<Game::Level::Core::ItemView>()->Type(),
              ItemType::ReceptionDesk);
    // One bad value of each form: a name the enumeration lacks and a number outside it.
    for (const auto& [value, problem] : {std::pair{nlohmann::json("Sofa"), "unknown ItemType 'Sofa'"},
                                         std::pair{nlohmann::json(8), "ItemType has no value 8"}}) {
        try {
            loader.ParseScene(scene(value), "spot.json");
            // Reached only if the loader did not throw. It records a failure without leaving the
            // loop, so the other value is still tried.
            ADD_FAILURE() << "accepted " << value;
        } catch (const Engine::Scene::SceneLoadError& e) {
            // The whole message is compared, because the file, object, field and component in it
            // are what lead a reader to the bad entry.
            EXPECT_EQ(std::string(e.what()),
                      std::string("spot.json: object 'Spot': field '_type': ItemView: ") + problem);
        }
    }
}

}  // namespace
