/*
 * Checks which place a reception queue offers next and which level values a reception takes from
 * its config. The queue test builds a route object with child places and takes a LineController
 * through free, partly filled, full-headed and empty cases; the model test runs saved levels
 * through ReceptionModel. No frame is stepped, so each expectation follows directly from a
 * constructor or a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Config/ReceptionConfig.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Reception/ReceptionModel.h"
#include "game/Level/Entity/Reception/RouteView.h"

namespace {

using Game::Domain::EntityType;
using Game::Level::Entity::Reception::LineController;
using Game::Level::Entity::Reception::ReceptionModel;
using Game::Level::Entity::Reception::RouteView;
using Game::Level::Units::UnitController;

TEST(LineControllerTest, PlacesFollowTheRouteAndTheFirstFreeOneIsOffered) {
    Engine::Scene::World world;
    auto& scene = world.CreateScene("line", 0);
    auto route = std::make_unique<Engine::Scene::GameObject>("Line");
    auto& routeView = route->AddComponent<RouteView>();
    for (const char* name : {"P0", "P1", "P2"})
        route->AddChild(std::make_unique<Engine::Scene::GameObject>(name));
    auto& routeObject = scene.AddRoot(std::move(route));

    LineController line(routeView);
    ASSERT_EQ(line.PlaceUnitMap().size(), 3u);
    auto* p0 = &routeObject.Child(0)->GetTransform();
    auto* p1 = &routeObject.Child(1)->GetTransform();
    EXPECT_EQ(line.GetAvailablePlace(), p0);
    EXPECT_EQ(line.GetFirstCustomer(), nullptr);

    // The controller is used only as a key here.
    auto* someone = reinterpret_cast<UnitController*>(&routeObject);
    // P1 is filled while P0 stays empty. A line that merely counted its guests would offer index 1
    // here, which is the taken place.
    line.SetUnit(p1, someone);
    EXPECT_EQ(line.GetAvailablePlace(), p0) << "a free head place comes first";
    line.SetUnit(p0, someone);
    EXPECT_EQ(line.GetFirstCustomer(), someone);
    EXPECT_EQ(line.GetAvailablePlace(), &routeObject.Child(2)->GetTransform());

    // A transform that is not on the route is refused with an exception instead of becoming a new
    // place.
    Engine::Scene::GameObject stranger("Elsewhere");
    EXPECT_THROW(line.SetUnit(&stranger.GetTransform(), someone), std::invalid_argument);

    Engine::Scene::GameObject emptyRoute("Empty");
    auto& emptyView = emptyRoute.AddComponent<RouteView>();
    LineController none(emptyView);
    EXPECT_EQ(none.GetAvailablePlace(), nullptr);
    EXPECT_EQ(none.GetFirstCustomer(), nullptr);
    // Nothing is asserted afterwards: the call only has to return normally on a line without
    // places.
    none.RearrangeCustomersLine();
}

TEST(ReceptionModelTest, LevelValuesComeFromTheTableAndASavedLevelBeyondItIsClamped) {
    Game::Config::ReceptionConfig config;
    // Each row holds the target progress, the receptionist count and the price, in that order.
    config.Lvls = {{0, 0, 0}, {5, 1, 40}, {9, 2, 80}};
    struct Case {
        int saved, lvl, next, price, target, receptionists;
        bool maxed;
    };
    // Price and target come from the next row, the receptionist count from the current one: saved
    // level 1 gives 80 and 9 from row 2 but 1 receptionist from row 1. On the last row the next
    // level stays at 2, so IsMaxed is what tells the top apart. Saved 7 becomes 2 and saved -1
    // becomes 0.
    for (const Case& c :
         {Case{0, 0, 1, 40, 5, 0, false}, Case{1, 1, 2, 80, 9, 1, false}, Case{2, 2, 2, 80, 9, 2, true},
          Case{7, 2, 2, 80, 9, 2, true}, Case{-1, 0, 1, 40, 5, 0, false}}) {
        ReceptionModel model("Hotel1Reception0", c.saved, EntityType::Reception, config);
        EXPECT_EQ(model.Lvl, c.lvl) << c.saved;
        EXPECT_EQ(model.LvlNext, c.next) << c.saved;
        EXPECT_EQ(model.PriceUpdate, c.price) << c.saved;
        EXPECT_EQ(model.TargetUpdateProgress, c.target) << c.saved;
        EXPECT_EQ(model.ReceptionistCount, c.receptionists) << c.saved;
        EXPECT_EQ(model.IsMaxed, c.maxed) << c.saved;
        EXPECT_FLOAT_EQ(model.UnitProceedTime, 1.0f);
        EXPECT_EQ(model.ItemsToShow, 1);
    }
    // An empty table has no row to clamp to, so construction fails.
    EXPECT_THROW(
        ReceptionModel("Hotel1Reception0", 0, EntityType::Reception, Game::Config::ReceptionConfig{}),
        std::invalid_argument);
}

}  // namespace
