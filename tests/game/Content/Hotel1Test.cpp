/*
 * Plays the shipped hotel on the real engine, with its store in a temporary folder, and checks the
 * state after a number of frames. The fixture opens the store and loads the entry scene but runs
 * no frames, so each test decides how far the game has come; after one frame there is no hotel
 * yet, after ten there is. Manager and Play search the running game on each call and throw when
 * they find none. Purchases are made by firing the player event of a buying spot directly, with no
 * player walking there.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <random>

#include "engine/Navigation/NavigationSystem.h"
#include "engine/Runtime.h"
#include "engine/Scene/SceneLoader.h"
#include "game/Session/PlayObjects.h"
#include "game/ComponentTypes.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Entity/Utility/UtilityController.h"
#include "game/Level/Units/UnitController.h"
#include "game/Level/Units/UnitView.h"
#include "game/Managers/GameManager.h"
#include "game/Telemetry/RunStats.h"
#include "game/Validation/NavigationCheck.h"

namespace {

namespace fs = std::filesystem;

// The shipped hotel from a new save, played with nobody at the desk.
class Hotel1Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix gives each test its own folder, so it starts from a new save and
        // parallel runs do not share a store.
        std::random_device rd;
        data_ = fs::temp_directory_path() / ("bellhop-hotel1-" + std::to_string(rd()));
        // Registration comes before the entry scene is loaded, because scene files name their
        // components and the registry turns those names into objects.
        Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        Engine::Runtime::Options options;
        options.assetsDir = BELLHOP_ASSETS_DIR;
        options.dataDir = data_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        runtime_->OpenStore();
        runtime_->LoadEntryScene();
    }
    void TearDown() override {
        // The runtime goes first, since it holds the store open inside the folder that is deleted
        // next.
        runtime_.reset();
        fs::remove_all(data_);
    }
    // Works as soon as the root context exists, which is earlier than the hotel; the statistics
    // test needs that gap.
    Game::Core::Inject::Context& PlayContext() {
        auto* context = Game::Session::PlayObjects::RootContext(*runtime_);
        if (!context) throw std::logic_error("no game");
        return *context;
    }
    // Looks only at root objects, and the first one with the start behaviour wins. The exception
    // turns a missing game into a failed test instead of a null access.
    Game::Managers::GameManager& Manager() {
        for (const auto& scene : runtime_->GetWorld().Scenes())
            for (const auto& root : scene->RootObjects())
                if (auto* entry = root->GetComponent<Game::GameStartBehaviour>())
                    return entry->Context()->Get<Game::Managers::GameManager>();
        throw std::logic_error("no game");
    }

    Game::Session::PlayObjects Play() {
        Game::Session::PlayObjects play;
        if (!Game::Session::PlayObjects::Find(*runtime_, play)) throw std::logic_error("no hotel in play");
        return play;
    }

    fs::path data_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(Hotel1Test, GuestsWalkFromTheStreetAndWaitInEveryQueuePlace) {
    for (int i = 0; i < 60 * 60; ++i) runtime_->RunFrame();
    auto* reception = Manager().Reception;
    ASSERT_NE(reception, nullptr);
    const auto& places = reception->Line().PlaceUnitMap();
    // Also keeps the loop below from passing on an empty map.
    ASSERT_GE(places.size(), 5u);
    for (const auto& [place, unit] : places) {
        ASSERT_NE(unit, nullptr) << "a queue place is empty";
        const glm::vec3 at = unit->View().GetTransform().Position();
        EXPECT_LT(glm::distance(at, place->Position()), 0.1f) << "a guest is not standing at its place";
    }
    EXPECT_EQ(Manager().Model.Cash, 0);  // nobody served, nothing earned
}

TEST_F(Hotel1Test, ToiletBlocksStandInAreasOneAndTwoWithTheStoreAndTheStaffOnTheFloor) {
    for (int i = 0; i < 10; ++i) runtime_->RunFrame();
    const auto& toilets = Manager().Toilets;
    // Asserted rather than expected, because the next lines index both entries.
    ASSERT_EQ(toilets.size(), 2u);
    EXPECT_EQ(toilets[0]->Area(), 1);
    EXPECT_EQ(toilets[1]->Area(), 2);
    for (const auto* toilet : toilets) {
        EXPECT_GE(toilet->CabinesMap().size(), 2u);
        EXPECT_LE(toilet->CabinesMap().size(), 3u);
        EXPECT_FALSE(toilet->IsPurchased()) << "a new game owns no toilet block";
    }
    ASSERT_NE(Manager().Utility, nullptr);
    const auto& spots = Manager().Utility->ItemsMap();
    using Game::Domain::InventoryType;
    // Paper and soda spots hand an item out, while the spot filed under None takes one back. A
    // missing kind makes at() throw, which fails the test.
    for (InventoryType kind : {InventoryType::ToiletPaper, InventoryType::SodaCan})
        EXPECT_EQ(spots.at(kind)->Type(), Game::Domain::ItemType::GetInventory);
    EXPECT_EQ(spots.at(InventoryType::None)->Type(), Game::Domain::ItemType::DropInventory);
    const auto play = Play();
    EXPECT_EQ(play.staff.cleaners.size(), 2u);
    ASSERT_EQ(play.staff.loaders.size(), 1u);
    EXPECT_EQ(play.staff.loaders[0]->TargetInventory(), InventoryType::ToiletPaper);

    // Every spot, queue place, seat and home on the floor of all areas.
    Engine::Scene::SceneLoader loader(Engine::Scene::ComponentRegistry::Instance(), BELLHOP_ASSETS_DIR);
    // The file is read a second time because the check is handed the root objects by move and
    // cannot be given those of the running game.
    auto scene = loader.LoadSceneFile("scenes/Hotel1.json");
    // Comparing with an empty list makes a failure print the problems that were found.
    EXPECT_EQ(Game::Validation::NavigationCheck::Check(std::move(scene.roots), "scenes/Hotel1.json"),
              std::vector<std::string>{});
}

TEST_F(Hotel1Test, TheRunReportCountsTheToiletBlocksAndStaffBoughtInPlay) {
    // A local dies at the end of the test body, before TearDown runs, hence the reset by hand on
    // the last line.
    Game::Telemetry::RunStats stats;
    // Given to the game as the program does, before the hotel is played.
    runtime_->RunFrame();
    Game::Session::PlayObjects notYet;
    // One frame brings up the root context but not the hotel. Asserting this makes a change in
    // start-up timing fail here and not as wrong counts further down.
    ASSERT_FALSE(Game::Session::PlayObjects::Find(*runtime_, notYet));
    PlayContext().Install(&stats);
    for (int i = 0; i < 10; ++i) runtime_->RunFrame();
    auto& manager = Manager();
    manager.Model.Cash = 5000;
    // Far enough for the first block, the first cleaner and the loader.
    manager.Model.SaveProgress(12);
    manager.FireProgressChanged(12);
    const auto play = Play();
    // Fires the spot sixty times with no frame in between. What is left after a purchase goes into
    // the next level if that is open, which is how the cleaner ends with one purchase and one
    // upgrade.
    const auto pay = [](Game::Level::Core::ItemController& spot) {
        for (int frame = 0; frame < 60; ++frame) spot.FirePlayerOnItem();
    };
    pay(manager.Toilets[0]->ItemBuyUpdate());
    pay(play.staff.cleaners[0]->ItemBuyUpdate());
    pay(play.staff.loaders[0]->ItemBuyUpdate());
    EXPECT_EQ(stats.Purchases().at("WC"), 1);
    EXPECT_EQ(stats.Purchases().at("Cleaner"), 1);
    EXPECT_EQ(stats.Purchases().at("Loader"), 1);
    // The cleaner's second level is open at this progress too and the spot took what was paid next.
    EXPECT_EQ(stats.Upgrades().at("Cleaner"), 1);
    // The entry has to exist even at zero, since at() throws for an unknown name.
    EXPECT_EQ(stats.Upgrades().at("Loader"), 0);
    runtime_.reset();  // the play state lets the statistics go before they do
}

TEST_F(Hotel1Test, TheFloorIsBakedOnceForTheLoadAndOnceForEachAreaBought) {
    const auto& navigation = runtime_->GetNavigation();
    for (int i = 0; i < 10; ++i) runtime_->RunFrame();
    // The hotel hides its unbought areas while it sets itself up; its guests are already walking.
    EXPECT_EQ(navigation.BakeCount(), 1);
    auto& manager = Manager();
    ASSERT_FALSE(Play().manager->AreasMap.empty());
    // A copy, so the last area is still reached through the same entries while play goes on.
    const auto areas = manager.AreasMap;
    auto* area = areas.rbegin()->second;
    manager.Model.SaveLvl(areas.rbegin()->first);
    manager.FireLevelChanged(areas.rbegin()->first);
    manager.Model.Cash = 1'000'000;
    // Ends with the purchase or after 600 frames; the assertion below tells the two apart.
    for (int frame = 0; frame < 600 && !area->Model().IsPurchased; ++frame) {
        area->ItemBuyUpdate().FirePlayerOnItem();
        runtime_->RunFrame();
    }
    ASSERT_TRUE(area->Model().IsPurchased);
    // Ten more frames give a late or repeated bake time to show. The expected two are one for the
    // load and one for this area.
    for (int i = 0; i < 10; ++i) runtime_->RunFrame();
    EXPECT_EQ(navigation.BakeCount(), 2);
}

}  // namespace
