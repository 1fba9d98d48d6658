/*
 * Drives a scene manager and its world through loads, unloads and reloads, and checks what takes
 * effect at once and what waits for a frame. A test component writes each lifecycle hook to a
 * global log, which lets tests compare the exact order of hooks. The fixture also records each
 * loaded notice together with a copy of the log at that moment. Queued requests complete at the
 * start of the fixture's frame, before starts, updates and destruction. The last tests cover a
 * missing build list and loading records and templates by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Resources.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneManager.h"

namespace {

using Engine::Resources;
using Engine::Scene::Component;
using Engine::Scene::ComponentRegistry;
using Engine::Scene::GameObject;
using Engine::Scene::Ref;
using Engine::Scene::Scene;
using Engine::Scene::SceneLoader;
using Engine::Scene::SceneLoadError;
using Engine::Scene::SceneManager;
using Engine::Scene::World;

// Shared by all TestLifecycle components of all scenes, so a test clears it just before the step
// whose hooks it wants to see.
std::vector<std::string> gLog;

// The name is read when a hook runs, not when the component is loaded, so a component renamed by a
// test logs its new name.
struct TestLifecycle : Component {
    std::string _name;
    Ref<GameObject> _next;
    void Awake() override { gLog.push_back("Awake " + _name); }
    void OnEnable() override { gLog.push_back("OnEnable " + _name); }
    void Start() override { gLog.push_back("Start " + _name); }
    void OnDisable() override { gLog.push_back("OnDisable " + _name); }
    void OnDestroy() override { gLog.push_back("OnDestroy " + _name); }
};

void RegisterManagerTestTypes() {
    ComponentRegistry::Instance()
        .Register<TestLifecycle>("TestLifecycle")
        .Field("_name", &TestLifecycle::_name)
        .Field("_next", &TestLifecycle::_next);
}

const std::filesystem::path kAssets = std::filesystem::path(BELLHOP_TEST_DATA) / "scenes";

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterManagerTestTypes();
        gLog.clear();
        Engine::Core::Log::SetQuiet(true);
        // Scenes are requested by build index, so the list has to be read before any test uses
        // one.
        scenes_.LoadBuildList();
        // The handler captures the fixture, which is fine because the manager is a member of it
        // and cannot outlive it.
        scenes_.SCENE_LOADED.Add([this](Scene& scene) {
            loaded_.push_back(scene.Name());
            // The roots are in the world and awake when the notice arrives.
            logAtNotice_ = gLog;
        });
    }
    void TearDown() override { gLog.clear(); }

    // The part of a frame that matters here.
    void RunFrame() {
        // Requests complete first, so a scene that arrives in this frame also gets its Start in
        // this frame. If a request throws, the rest of the frame is skipped.
        scenes_.ProcessPending();
        world_.RunPendingStarts();
        world_.Update();
        world_.FlushDestroyed();
    }

    // The declaration order matters: the manager is constructed from the world and the loader, so
    // both must come before it, and they are destroyed after it.
    World world_;
    SceneLoader loader_{ComponentRegistry::Instance(), kAssets};
    SceneManager scenes_{world_, loader_};
    std::vector<std::string> loaded_;
    std::vector<std::string> logAtNotice_;
};

TEST_F(SceneManagerTest, BuildListGivesCountPathsAndRejectsIndicesOutsideIt) {
    EXPECT_EQ(scenes_.SceneCountInBuild(), 3);
    EXPECT_EQ(scenes_.ScenePath(1), std::filesystem::path("manager/Lobby.json"));
    // With three scenes the valid indices are 0 to 2; these two lie just outside on either side.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        try {
            scenes_.LoadSceneAdditive(index);
            FAIL() << "no error";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.File(), "build.json");
            EXPECT_NE(std::string(e.what()).find("build index " + std::to_string(index)), std::string::npos);
        }
        EXPECT_THROW(scenes_.LoadSceneNow(index), SceneLoadError);
        EXPECT_THROW(scenes_.UnloadSceneAsync(index), SceneLoadError);
    }
    // A bad index is refused when the call is made, so nothing may be left in the queue.
    EXPECT_FALSE(scenes_.HasPending());
}

TEST_F(SceneManagerTest, LoadNowAttachesRootsAndRaisesSceneLoadedAfterTheirHooks) {
    Scene& scene = scenes_.LoadSceneNow(0);
    EXPECT_EQ(scene.Name(), "Entry");
    EXPECT_EQ(scene.BuildIndex(), 0);
    EXPECT_EQ(world_.ActiveScene(), &scene);
    EXPECT_TRUE(scenes_.IsLoaded(0));
    EXPECT_EQ(scenes_.GetSceneByBuildIndex(0), &scene);
    EXPECT_EQ(scenes_.GetSceneByBuildIndex(1), nullptr);
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    EXPECT_EQ(scene.RootObjects()[0]->GetWorld(), &world_);
    EXPECT_EQ(loaded_, std::vector<std::string>{"Entry"});
    // There is no "Start entry" here: Start belongs to the next frame, while Awake and OnEnable
    // have run before the notice.
    EXPECT_EQ(logAtNotice_, (std::vector<std::string>{"Awake entry", "OnEnable entry"}));
}

TEST_F(SceneManagerTest, AdditiveLoadCompletesInALaterFrameAndNotifiesOnce) {
    scenes_.LoadSceneNow(0);
    loaded_.clear();
    RunFrame();  // frame 1

    scenes_.LoadSceneAdditive(1);  // asked for during frame 1
    EXPECT_TRUE(scenes_.HasPending());
    EXPECT_FALSE(scenes_.IsLoaded(1));
    // Updating the world alone does not complete the request; the manager has to process it.
    world_.Update();
    EXPECT_FALSE(scenes_.IsLoaded(1));

    gLog.clear();
    RunFrame();  // frame 2
    ASSERT_TRUE(scenes_.IsLoaded(1));
    EXPECT_EQ(loaded_, std::vector<std::string>{"Lobby"});
    // Each component's Awake is followed directly by its own OnEnable before the next component
    // wakes.
    EXPECT_EQ(logAtNotice_, (std::vector<std::string>{"Awake desk", "OnEnable desk", "Awake bell",
                                                      "OnEnable bell", "Awake sofa", "OnEnable sofa"}));
    EXPECT_EQ(gLog.back(), "Start sofa");
    Scene* lobby = scenes_.GetSceneByBuildIndex(1);
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->RootObjects().size(), 2u);
    EXPECT_EQ(lobby->RootObjects()[0]->Name(), "Desk");
    EXPECT_EQ(world_.ActiveScene(), scenes_.GetSceneByBuildIndex(0));  // additive keeps the active scene

    // One more frame shows that the finished request is neither repeated nor announced again.
    RunFrame();
    EXPECT_EQ(loaded_.size(), 1u);
    EXPECT_FALSE(scenes_.HasPending());
}

TEST_F(SceneManagerTest, RequestMadeWhileRequestsCompleteWaitsForTheNextFrame) {
    // This handler runs in addition to the fixture's. It makes a request while the manager is
    // working through its queue, so the manager must handle only what was there when it began;
    // otherwise both scenes would arrive in the first frame.
    scenes_.SCENE_LOADED.Add([this](Scene& scene) {
        if (scene.BuildIndex() == 0) scenes_.LoadSceneAdditive(1);
    });
    scenes_.LoadSceneAdditive(0);  // before the first frame
    RunFrame();
    EXPECT_TRUE(scenes_.IsLoaded(0));
    EXPECT_FALSE(scenes_.IsLoaded(1));
    RunFrame();
    EXPECT_TRUE(scenes_.IsLoaded(1));
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Entry", "Lobby"}));
}

TEST_F(SceneManagerTest, UnloadCompletesLaterAndDestroysTheSceneObjects) {
    scenes_.LoadSceneNow(0);
    scenes_.LoadSceneNow(1);
    RunFrame();
    gLog.clear();

    scenes_.UnloadSceneAsync(1);
    // Until the next frame the scene remains loaded and can still be used.
    EXPECT_TRUE(scenes_.IsLoaded(1));
    RunFrame();
    EXPECT_FALSE(scenes_.IsLoaded(1));
    EXPECT_TRUE(scenes_.IsLoaded(0));
    EXPECT_EQ(world_.Scenes().size(), 1u);
    for (const char* name : {"desk", "bell", "sofa"}) {
        EXPECT_NE(std::find(gLog.begin(), gLog.end(), std::string("OnDisable ") + name), gLog.end()) << name;
        EXPECT_NE(std::find(gLog.begin(), gLog.end(), std::string("OnDestroy ") + name), gLog.end()) << name;
    }
    // Unloading one scene must not touch the objects of the other.
    EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "OnDestroy entry"), gLog.end());

    // A scene that is gone by then is skipped.
    scenes_.UnloadSceneAsync(1);
    EXPECT_NO_THROW(RunFrame());
}

TEST_F(SceneManagerTest, UnloadThenLoadOfTheSameIndexInOneFrameGivesOneFreshCopy) {
    scenes_.LoadSceneNow(1);
    loaded_.clear();
    scenes_.UnloadSceneAsync(1);
    // Scene 1 is still loaded at this point, so the request must not be refused or dropped as a
    // duplicate. The requests take effect in the order they were made: the old copy goes, then the
    // new one arrives.
    scenes_.LoadSceneAdditive(1);
    RunFrame();
    EXPECT_EQ(world_.Scenes().size(), 1u);
    ASSERT_TRUE(scenes_.IsLoaded(1));
    EXPECT_EQ(loaded_, std::vector<std::string>{"Lobby"});
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "OnDestroy desk"), gLog.end());
}

TEST_F(SceneManagerTest, ReloadReplacesTheActiveSceneAndKeepsItActive) {
    Scene& entry = scenes_.LoadSceneNow(0);
    scenes_.LoadSceneNow(1);
    GameObject* oldRoot = entry.RootObjects()[0].get();
    // Marks the old copy. After the reload the name must be "entry" again, which shows that the
    // object was read anew from the file.
    oldRoot->GetComponent<TestLifecycle>()->_name = "changed";
    RunFrame();
    gLog.clear();
    loaded_.clear();

    scenes_.ReloadActiveScene();
    // Reloading waits for the next frame too. After that frame `entry` and `oldRoot` refer to
    // destroyed objects and must not be used.
    EXPECT_EQ(scenes_.GetSceneByBuildIndex(0), &entry);
    RunFrame();
    Scene* fresh = scenes_.GetSceneByBuildIndex(0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(world_.ActiveScene(), fresh);
    EXPECT_TRUE(scenes_.IsLoaded(1));
    EXPECT_EQ(world_.Scenes().size(), 2u);
    EXPECT_EQ(loaded_, std::vector<std::string>{"Entry"});
    EXPECT_EQ(fresh->RootObjects()[0]->GetComponent<TestLifecycle>()->_name, "entry");
    // The old copy is fully destroyed before the new one wakes. RunFrame flushes destroyed objects
    // only at its end, so the manager has to finish the destruction itself while processing the
    // request.
    EXPECT_EQ(gLog, (std::vector<std::string>{"OnDisable changed", "OnDestroy changed", "Awake entry",
                                              "OnEnable entry", "Start entry"}));
}

TEST_F(SceneManagerTest, BrokenSceneThrowsAndLeavesNothingInTheWorld) {
    scenes_.LoadSceneNow(0);
    RunFrame();
    gLog.clear();
    loaded_.clear();
    // The broken scene is queued first, so its exception interrupts the frame before the request
    // behind it is reached.
    scenes_.LoadSceneAdditive(2);
    scenes_.LoadSceneAdditive(1);
    try {
        RunFrame();
        FAIL() << "no error";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.File(), "manager/Broken.json");
        EXPECT_EQ(e.ObjectPath(), "Bad");
        EXPECT_EQ(e.Field(), "_next");
    }
    EXPECT_FALSE(scenes_.IsLoaded(2));
    EXPECT_EQ(world_.Scenes().size(), 1u);
    // No hook ran at all, so the scene has to be read and its references resolved before any of
    // its objects enters the world.
    EXPECT_TRUE(gLog.empty());
    EXPECT_TRUE(loaded_.empty());

    // The failed request is gone; the one behind it goes on.
    RunFrame();
    EXPECT_TRUE(scenes_.IsLoaded(1));
    EXPECT_FALSE(scenes_.IsLoaded(2));
}

TEST(SceneManagerBuildListTest, MissingOrBrokenBuildListNamesBuildJson) {
    World world;
    SceneLoader loader(ComponentRegistry::Instance(), kAssets / "manager");  // has no build.json
    SceneManager scenes(world, loader);
    try {
        scenes.LoadBuildList();
        FAIL() << "no error";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.File(), "build.json");
        EXPECT_NE(std::string(e.what()).find("file not found"), std::string::npos);
    }
    // Without a build list no index is valid, not even 0.
    EXPECT_THROW(scenes.LoadSceneNow(0), SceneLoadError);
}

TEST(ResourcesTest, RecordsAndTemplatesLoadByName) {
    RegisterManagerTestTypes();
    gLog.clear();
    SceneLoader loader(ComponentRegistry::Instance(), kAssets);
    Resources resources(loader);
    const auto config = resources.LoadRecord("GameConfig");
    EXPECT_EQ(config.at("StartCash").get<int>(), 50);

    try {
        resources.LoadRecord("NoConfig");
        FAIL() << "no error";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.File(), "NoConfig.json");
    }
    try {
        // The path begins like an ordinary name but contains "..", and is rejected for that
        // instead of being looked up.
        resources.LoadRecord("build.json/../x");
        FAIL() << "no error";
    } catch (const SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("inside the assets folder"), std::string::npos);
    }

    auto slot = resources.LoadTemplate("Prefabs/Slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Name(), "Slot");
    EXPECT_EQ(slot->GetWorld(), nullptr);
    // References inside a template are already resolved although it belongs to no world.
    EXPECT_EQ(slot->GetComponent<TestLifecycle>()->_next.Get(), slot->Find("Icon"));
    EXPECT_TRUE(gLog.empty());  // a template is not in any world: no hooks
    EXPECT_THROW(resources.LoadTemplate("Prefabs/Nothing"), SceneLoadError);
}

}  // namespace
