/*
 * Checks how the game gets from start-up through the load-level state into play, and how it
 * changes hotel or starts over. The fixture writes a small build of an entry scene and two hotels,
 * and Start boots it without running a frame, so each test counts its frames from zero. The saved
 * model in the store decides which hotel the load-level state asks for. The helpers look up the
 * entry component and its context afresh on each call, so they stay valid after a reload.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/Core/TypeName.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Core/LevelView.h"
#include "game/States/GameLoadLevelState.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"

namespace {

namespace fs = std::filesystem;
using Game::States::GameLoadLevelState;

TEST(GameLoadLevelStateTest, ClampsTheSavedHotelToTheBuild) {
    struct Case {
        int saved, scenes, expected;
    };
    // The result lies between 1 and scenes - 1, because build index 0 is the entry scene. With 4
    // scenes, a saved 9 or 4 becomes 3, and 0 or -3 becomes 1.
    for (const Case& c : {Case{0, 4, 1}, Case{-3, 4, 1}, Case{1, 4, 1}, Case{3, 4, 3}, Case{4, 4, 3}, Case{9, 4, 3}}) {
        EXPECT_EQ(GameLoadLevelState::ClampHotel(c.saved, c.scenes), c.expected) << c.saved << " of " << c.scenes;
    }
}

// The shipped entry scene and configuration with two small hotels, in a temporary assets folder.
class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("bellhop-states-" + std::to_string(rd()));
        fs::create_directories(root_ / "assets" / "scenes");
        fs::copy_file(fs::path(BELLHOP_ASSETS_DIR) / "GameConfig.json", root_ / "assets" / "GameConfig.json");
        fs::copy(fs::path(BELLHOP_ASSETS_DIR) / "scenes" / "Entry.json", root_ / "assets" / "scenes" / "Entry.json");
        if (fs::exists(fs::path(BELLHOP_ASSETS_DIR) / "Prefabs"))
            fs::copy(fs::path(BELLHOP_ASSETS_DIR) / "Prefabs", root_ / "assets" / "Prefabs", fs::copy_options::recursive);
        // The least a hotel needs here: a level view and an entity module view, with one child
        // serving as both spawn and remove point.
        for (int hotel : {1, 2}) {
            std::ofstream(root_ / "assets" / "scenes" / ("H" + std::to_string(hotel) + ".json"))
                << R"({"objects": [{"name": "Level", "components": [{"type": "LevelView",
                     "_unitSpawnPoint": "./Spawn", "_unitRemovePoint": "./Spawn"}, {"type": "EntityModuleView"}],
                     "children": [{"name": "Spawn"}]}]})";
        }
        // The position in this list is the build index, so H1 is 1 and H2 is 2, the same as the
        // saved hotel number.
        std::ofstream(root_ / "assets" / "build.json")
            << R"({"scenes": ["scenes/Entry.json", "scenes/H1.json", "scenes/H2.json"]})";
        // The scene files name components by type, so the types must be registered before Start
        // loads the entry scene.
        Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
    }
    void TearDown() override {
        runtime_.reset();
        fs::remove_all(root_);
    }

    Engine::Runtime& Start() {
        Engine::Runtime::Options options;
        options.assetsDir = root_ / "assets";
        options.dataDir = root_ / "data";
        runtime_ = std::make_unique<Engine::Runtime>(options);
        // The store is opened before the entry scene loads, so a saved model is there to be read
        // when the game starts up.
        runtime_->OpenStore();
        runtime_->LoadEntryScene();
        return *runtime_;
    }

    Game::GameStartBehaviour& Entry() {
        for (const auto& scene : runtime_->GetWorld().Scenes())
            for (const auto& object : scene->RootObjects())
                if (auto* entry = object->GetComponent<Game::GameStartBehaviour>()) return *entry;
        // Throwing makes the test fail with a message, where a null result would crash the caller.
        throw std::logic_error("no entry component");
    }
    Game::Core::Inject::Context& Context() { return *Entry().Context(); }

    std::string CurrentState() {
        auto* state = Context().Get<Game::States::GameStateManager>().Current();
        // Dereferencing inside typeid yields the type of the actual state and not of the declared
        // base. With no current state the name is empty.
        return state ? Game::Core::TypeName(typeid(*state)) : "";
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) runtime_->RunFrame();
    }

    fs::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(GameStartTest, SceneArrivesInALaterFrameThenPlayBegins) {
    Start();
    RunFrames(1);  // start-up: initialize, then load-level asks for the hotel
    EXPECT_EQ(CurrentState(), "Game::States::GameLoadLevelState");
    // The hotel asked for in the first frame is there in the second, and play begins in that same
    // frame.
    RunFrames(1);
    EXPECT_EQ(CurrentState(), "Game::States::GamePlayState");
    EXPECT_NE(runtime_->GetScenes().GetSceneByBuildIndex(1), nullptr);
}

TEST_F(GameStartTest, OutOfRangeSavedHotelIsClampedAndSaved) {
    {
        // A separate store writes the save and is closed before Start opens the same file.
        Engine::Store::KeyValueStore store;
        store.Open(root_ / "data" / "bellhop.sqlite");
        store.SetString("model", R"({"Hotel": 7})");
        store.Close();
    }
    Start();
    RunFrames(3);
    EXPECT_TRUE(runtime_->GetScenes().IsLoaded(2));
    EXPECT_FALSE(runtime_->GetScenes().IsLoaded(1));
    // The build has two hotels, so the saved 7 is cut to 2, and the corrected number must also
    // reach the store.
    EXPECT_NE(runtime_->GetStore().GetString("model").find("\"Hotel\":2"), std::string::npos);
}

TEST_F(GameStartTest, HotelChangeUnloadsTheOldHotelAndReinjectsThePlayState) {
    Start();
    RunFrames(3);
    auto& context = Context();
    auto* playState = context.Get<Game::States::GameStateManager>().Current();

    // Only the saved model changes here; switching to the load-level state afterwards is what
    // makes the game act on it.
    runtime_->GetStore().SetString("model", R"({"Hotel": 2})");
    context.Get<Game::States::GameStateManager>().SwitchToState(std::make_unique<GameLoadLevelState>());
    RunFrames(3);

    EXPECT_EQ(CurrentState(), "Game::States::GamePlayState");
    EXPECT_EQ(context.Get<Game::States::GameStateManager>().Current(), playState);  // the same object, reused
    EXPECT_FALSE(runtime_->GetScenes().IsLoaded(1));
    EXPECT_TRUE(runtime_->GetScenes().IsLoaded(2));
    auto* secondLevel = &context.Get<Game::Level::Core::LevelView>();
    // The context must now hand out the level view of the new hotel; one kept from the first would
    // belong to an unloaded scene.
    EXPECT_EQ(secondLevel->Owner().GetScene()->BuildIndex(), 2);
}

TEST_F(GameStartTest, ReloadStartsOverWithANewContext) {
    Start();
    RunFrames(3);
    Entry().Reload();
    // No frame has run since the call, so Reload itself carries start-up as far as the load-level
    // state.
    EXPECT_EQ(CurrentState(), "Game::States::GameLoadLevelState");
    RunFrames(3);
    EXPECT_EQ(CurrentState(), "Game::States::GamePlayState");
    int hotels = 0;
    // The comparison adds 1 for each loaded copy of the first hotel.
    for (const auto& scene : runtime_->GetWorld().Scenes()) hotels += scene->BuildIndex() == 1;
    EXPECT_EQ(hotels, 1);  // the old hotel was unloaded before the new copy arrived
}

}  // namespace
