/*
 * Runs the whole game out of a temporary folder and gives its tests short ways to reach the parts.
 * SetUp only prepares files; a test may then set now_, hotelsInBuild_ and savedInts_ before Start
 * builds the runtime, fills the store and runs frames until a hotel is in play. The accessors lead
 * from runtime_ to the Game object, its context and the current play state, so they need Start to
 * have run. ChangeHotel keeps the runtime and the store but makes a new play state, after which
 * anything reached through the old one must be fetched again.
 */
#pragma once

// The shipped entry scene, configuration and screen prefabs, played on a small hotel of two areas:
// area 1 (opens at level 1, reward 100) with a room worth 30 progress and area 2 (level 2, reward
// 200) with a room worth 40. So MaxProgress(1) is 30, MaxProgress(2) is 70 and MaxLevels is 3. An
// elevator stands in area 2. The build holds the entry scene and `hotelsInBuild_` copies of the
// hotel (each copy keeps its own saved places under its own scene index).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "game/ComponentTypes.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"
#include "game/GameStartBehaviour.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/States/GameLoadLevelState.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"
#include "game/UI/GameView.h"

namespace Game::Testing {

// Failed lookups by path, type or module throw std::logic_error, which ends the test with a
// message. PlayState is the exception: it returns null, because loops poll it while a hotel loads.
class HudGame : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::random_device rd;
        // The random suffix keeps test processes running side by side out of each other's folders.
        root_ = fs::temp_directory_path() / ("bellhop-hud-" + std::to_string(rd()));
        const fs::path assets = root_ / "assets";
        fs::create_directories(assets / "scenes");
        const fs::path shipped(BELLHOP_ASSETS_DIR);
        fs::copy_file(shipped / "GameConfig.json", assets / "GameConfig.json");
        fs::copy_file(shipped / "PublisherSettings.json", assets / "PublisherSettings.json");
        fs::copy_file(shipped / "scenes" / "Entry.json", assets / "scenes" / "Entry.json");
        fs::copy(shipped / "Prefabs", assets / "Prefabs", fs::copy_options::recursive);
        // The test prefabs land in Prefabs/Test, the path under which the scene below names its
        // Area prefab, while Room comes from the shipped ones. The copy above has to run first:
        // this one creates Test itself but not a missing parent folder.
        fs::copy(fs::path(BELLHOP_TEST_DATA) / "hotels" / "Prefabs", assets / "Prefabs" / "Test",
                 fs::copy_options::recursive);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. Areas and rooms take their settings from "records" by name; the elevator has
        // its own written in place.
        std::ofstream(assets / "scenes" / "Hotel.json") << R"({
  "records": {
    "Area1": { "Number": 1, "TargetLvl": 1, "Reward": 100 },
    "Area2": { "Number": 2, "TargetLvl": 2, "PricePurchase": 250, "Reward": 200 },
    "Room1": { "Number": 1, "Area": 1, "PricePurchase": 50, "PurchaseProgressReward": 30, "Lvls": [ { "PriceUpdate": 10 } ] },
    "Room2": { "Number": 2, "Area": 2, "PricePurchase": 50, "PurchaseProgressReward": 40, "Lvls": [ { "PriceUpdate": 10 } ] }
  },
  "objects": [ {
    "name": "Level",
    "components": [ { "type": "LevelView", "_unitSpawnPoint": "./Spawn", "_unitRemovePoint": "./Spawn" },
                    { "type": "EntityModuleView" } ],
    "children": [
      { "name": "Spawn" },
      { "prefab": "Prefabs/Test/Area", "name": "Area1",
        "overrides": { "": { "components": { "AreaView": { "_config": { "$record": "Area1" } } } } } },
      { "prefab": "Prefabs/Test/Area", "name": "Area2", "position": [10, 0, 0],
        "overrides": { "": { "components": { "AreaView": { "_config": { "$record": "Area2" } } } } } },
      { "prefab": "Prefabs/Room", "name": "Room1", "position": [3, 0, 3],
        "overrides": { "": { "components": { "RoomView": { "_config": { "$record": "Room1" } } } } } },
      { "prefab": "Prefabs/Room", "name": "Room2", "position": [13, 0, 3],
        "overrides": { "": { "components": { "RoomView": { "_config": { "$record": "Room2" } } } } } },
      { "name": "Elevator", "position": [13, 0, 8],
        "components": [ { "type": "ElevatorView", "_hudView": "./Hud", "_itemBuyUpdateView": "./Buy",
          "_showHudItemView": "./Inside", "_meshesHolder": "./Meshes", "_leftDoor": "./Left", "_rightDoor": "./Right",
          "_config": { "Area": 2, "PricePurchase": 500 } } ],
        "children": [
          { "name": "Hud", "components": [ { "type": "EntityHudView" } ] },
          { "name": "Buy", "position": [0, 0, -2], "components": [ { "type": "ItemView", "_type": "BuyUpdate" } ] },
          { "name": "Inside", "components": [ { "type": "ItemView", "_type": "ShowHud" } ] },
          { "name": "Meshes" }, { "name": "Left", "position": [-0.4, 1, 0.3] }, { "name": "Right", "position": [0.4, 1, 0.3] }
        ] }
    ]
  } ]
})";
        // The registry instance is shared and SetUp runs for each test, so registration has to
        // bear being repeated. It comes before any scene is loaded, since scenes refer to
        // components by type name.
        RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
    }

    void TearDown() override {
        // The runtime goes before the folder that holds its assets and data. A test that never
        // called Start has none, and the reset then does nothing.
        runtime_.reset();
        std::filesystem::remove_all(root_);
    }

    // Plays the hotel from a record with this level, progress and cash. The entry scene's camera is
    // pointed down at the hotel so that world points show on the screen.
    void Start(int lvl = 1, int progress = 0, std::int64_t cash = 0, bool debugBuild = true) {
        // A scene's index is its place in this list. The entry scene takes 0, so hotel copies take
        // 1 up to hotelsInBuild_; with 2 the list reads Entry, Hotel, Hotel.
        std::string scenes = R"("scenes/Entry.json")";
        for (int i = 0; i < hotelsInBuild_; ++i) scenes += R"(, "scenes/Hotel.json")";
        // Written here and not in SetUp, because a test sets hotelsInBuild_ in between. The +
        // operators bind tighter than <<, so the text is joined before it is written.
        std::ofstream(root_ / "assets" / "build.json") << R"({"scenes": [)" + scenes + "]}";
        Engine::Runtime::Options options;
        options.assetsDir = root_ / "assets";
        options.dataDir = root_ / "data";
        options.now = now_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        // Set before the entry scene loads, because the game looks at the flag while it starts.
        runtime_->GetDevice().SetDebugBuild(debugBuild);
        // The store is opened and filled before the entry scene loads, so the game finds this
        // record when it reads its model.
        runtime_->OpenStore();
        auto& store = runtime_->GetStore();
        // The wallet lies in the shared "model" record, while level and progress have keys ending
        // in the hotel's index. Start fills those of hotel 1 only.
        store.SetString("model", R"({"Hotel": 1, "Cash": )" + std::to_string(cash) + "}");
        store.SetInt("HotelLvl1", lvl);
        store.SetInt("HotelProgress1", progress);
        // Written last, so an entry such as {"HotelLvl1", 2} overrides the `lvl` argument.
        for (const auto& [key, value] : savedInts_) store.SetInt(key, value);
        runtime_->LoadEntryScene();
        Object("Game/CameraRig/Camera").GetTransform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
        for (int i = 0; i < 5 && !PlayState(); ++i) runtime_->RunFrame();
        // An exception and not a fatal assertion, which would only leave this helper and let the
        // test go on without a hotel.
        if (!PlayState()) throw std::logic_error("the hotel did not start");
    }

    // Leaves the hotel and comes back to it, as a change of hotel does.
    void ChangeHotel() {
        // The model's hotel number is not touched, so the same hotel is loaded again.
        Context().Get<States::GameStateManager>().SwitchToState(
            std::make_unique<States::GameLoadLevelState>());
        // Unlike Start, this does not throw when no play state appears within five frames, so a
        // test checks PlayState before it uses Manager or Model.
        for (int i = 0; i < 5 && !PlayState(); ++i) runtime_->RunFrame();
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) runtime_->RunFrame();
    }
    // Whole frames of 1/60 s covering at least `seconds`.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }

    // The first part of the path names a root object and the rest is searched below it:
    // "Game/Canvas/Joystick" looks for "Canvas/Joystick" under "Game". A path without a slash is
    // the root itself.
    Engine::Scene::GameObject& Object(const std::string& path) {
        const auto slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (const auto& scene : runtime_->GetWorld().Scenes())
            for (const auto& object : scene->RootObjects())
                if (object->Name() == rootName) {
                    Engine::Scene::GameObject* found =
                        slash == std::string::npos ? object.get() : object->Find(path.substr(slash + 1));
                    // A root of the right name without the rest of the path does not end the
                    // search; another scene may have one that fits.
                    if (found) return *found;
                }
        throw std::logic_error("no object " + path);
    }
    template <class T>
    T& At(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::logic_error(path + " has no such component");
        return *component;
    }

    GameStartBehaviour& Entry() { return At<GameStartBehaviour>("Game"); }
    Core::Inject::Context& Context() { return *Entry().Context(); }
    States::GamePlayState* PlayState() {
        // The context can still be null when Start first polls, before any frame has run. Later
        // the cast gives null while another state, such as loading, is current.
        if (!Entry().Context()) return nullptr;
        return dynamic_cast<States::GamePlayState*>(Context().Get<States::GameStateManager>().Current());
    }
    // Dereferences the play state unchecked, as do Model and Module, so a hotel must be in play.
    Managers::GameManager& Manager() { return *PlayState()->GameManager(); }
    Domain::GameModel& Model() { return Manager().Model; }
    Managers::HudManager& Huds() { return Context().Get<Managers::HudManager>(); }
    UI::GameView& View() { return At<UI::GameView>("Game"); }
    Controls::Joystick& Joystick() { return At<Controls::Joystick>("Game/Canvas/Joystick"); }
    Engine::UI::Canvas& Canvas() { return At<Engine::UI::Canvas>("Game/Canvas"); }

    // The level module of type T of the hotel being played.
    template <class T>
    T& Module() {
        for (const auto& module : PlayState()->LevelModules())
            if (auto* typed = dynamic_cast<T*>(module.get())) return *typed;
        throw std::logic_error("no such level module");
    }

    template <class T>
    int CountOpen() {
        // Counts mediators, not visible panels: two level-up rewards waiting to be claimed count
        // as 2, although one view shows them.
        int n = 0;
        for (const auto& hud : Huds().AdditionalHuds()) n += dynamic_cast<T*>(hud.get()) != nullptr;
        return n;
    }

    // What a fresh read of the store says.
    Domain::GameModel Stored() {
        // Builds a second model from the store, so a value changed only in memory does not appear
        // in it. Comparing it with Model() tells whether a change was saved.
        Domain::GameModel model =
            Domain::GameModel::Load(Context().Get<Config::GameConfig>(), runtime_->GetStore());
        return model;
    }

    std::filesystem::path root_;
    // The wall clock's start for the next Start; none: the system's time.
    std::optional<std::chrono::system_clock::time_point> now_;
    // Read once, by Start; a later change has no effect on the running game.
    int hotelsInBuild_ = 1;
    // Written into the store before the next Start.
    std::vector<std::pair<std::string, std::int64_t>> savedInts_;
    // Null until Start.
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Game::Testing
