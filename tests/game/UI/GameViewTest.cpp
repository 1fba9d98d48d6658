/*
 * Checks how a GameView adapts its background and the device's orientation, and how its list of
 * screens is read from scene data. The parameterised cases call SetHudBG directly on a hand-built
 * background and Device, with no scene or runtime behind them. The fixture parses small inline
 * scenes through a registry it fills itself. The last test uses the runtime and the shipped entry
 * scene, where the same adaptation has to happen without a direct call once the object joins a
 * world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Core/Device.h"
#include "engine/Runtime.h"
#include "engine/Scene/SceneLoadError.h"
#include "engine/Scene/SceneLoader.h"
#include "engine/Scene/World.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/RegisterWidgets.h"
#include "game/ComponentTypes.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/GameView.h"

namespace Game::UI {
namespace {

using Engine::Core::Device;
using Engine::Core::ScreenOrientation;
using Engine::Scene::GameObject;
using Engine::UI::AspectRatioFitter;
using Mode = AspectRatioFitter::AspectMode;

class TestHud final : public Core::BaseHud {
protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

// The debug flag, model and size go into the Device; mode, ratio and orientation are what SetHudBG
// must leave behind. The name becomes part of the test's name, so it has to be unique and use only
// letters, digits and underscores.
struct HudBGCase {
    const char* name;
    bool debug;
    const char* model;
    int width, height;
    Mode mode;
    float ratio;
    ScreenOrientation orientation;
};

class HudBGTest : public ::testing::TestWithParam<HudBGCase> {};

TEST_P(HudBGTest, FitsTheBackgroundOnlyOnADevelopersIPad) {
    const HudBGCase& c = GetParam();
    GameObject background("HudBG");
    auto& fitter = background.AddComponent<AspectRatioFitter>();
    // No debug iPad case expects this mode or ratio, so an untouched fitter can be told from a
    // rewritten one.
    fitter.SetMode(Mode::EnvelopeParent);
    fitter.SetRatio(0.5f);
    GameView view;
    view.HudBG = &background;

    Device device;
    device.SetDebugBuild(c.debug);
    device.SetModel(c.model);
    device.SetScreenSize(c.width, c.height);
    // Starting from landscape makes both outcomes visible: portrait proves a change, landscape
    // proves the device was left alone.
    device.SetOrientation(ScreenOrientation::Landscape);
    view.SetHudBG(device);

    EXPECT_EQ(fitter.Mode(), c.mode);
    // The expected 1.77777 cannot be written as 16/9: EXPECT_FLOAT_EQ accepts a gap of 4 ULPs, and
    // 1.777778 lies dozens of ULPs away.
    EXPECT_FLOAT_EQ(fitter.Ratio(), c.ratio);
    EXPECT_EQ(device.Orientation(), c.orientation);
}

// Only a width greater than the height selects WidthControlsHeight: 2048x1536 does, while
// 1536x2048 and the square 1000x1000 both get HeightControlsWidth with 0.5625.
INSTANTIATE_TEST_SUITE_P(
    Devices, HudBGTest,
    ::testing::Values(
        // Phones, and iPads outside debug builds: portrait, the scene's fitter untouched.
        HudBGCase{"Phone", false, "iPhone12,1", 1920, 1080, Mode::EnvelopeParent, 0.5f,
                  ScreenOrientation::Portrait},
        HudBGCase{"DebugPhone", true, "Pixel 7", 1920, 1080, Mode::EnvelopeParent, 0.5f,
                  ScreenOrientation::Portrait},
        HudBGCase{"ReleaseIPad", false, "iPad8,1", 2048, 1536, Mode::EnvelopeParent, 0.5f,
                  ScreenOrientation::Portrait},
        // A developer's iPad keeps its orientation and fits the background to the longer side.
        HudBGCase{"DebugIPadLandscape", true, "iPad8,1", 2048, 1536, Mode::WidthControlsHeight, 1.77777f,
                  ScreenOrientation::Landscape},
        HudBGCase{"DebugIPadPortrait", true, "iPad8,1", 1536, 2048, Mode::HeightControlsWidth, 0.5625f,
                  ScreenOrientation::Landscape},
        HudBGCase{"DebugIPadSquare", true, "iPad8,1", 1000, 1000, Mode::HeightControlsWidth, 0.5625f,
                  ScreenOrientation::Landscape}),
    [](const auto& info) { return std::string(info.param.name); });

// HudBG is never set here, so the debug iPad branch has to cope with an empty link.
TEST(GameViewTest, ADevelopersIPadWithoutABackgroundFitterLeavesThingsAsTheyAre) {
    GameView view;
    Device device;
    device.SetDebugBuild(true);
    device.SetModel("iPad8,1");
    device.SetOrientation(ScreenOrientation::Landscape);
    view.SetHudBG(device);
    EXPECT_EQ(device.Orientation(), ScreenOrientation::Landscape);
}

class GameViewSceneTest : public ::testing::Test {
protected:
    Engine::Scene::ComponentRegistry registry;
    // Built from the registry, which must stay declared above it because members are initialised
    // in declaration order.
    Engine::Scene::SceneLoader loader{registry, BELLHOP_TEST_DATA};

    GameViewSceneTest() {
        Engine::UI::RegisterWidgets(registry);
        GameView::Register(registry);
        registry.Register<TestHud>("TestHud");
    }

    // `huds` is pasted into the text as it is, so it must be a complete JSON array. Its "./" paths
    // start at the Game object that holds the view.
    Engine::Scene::SceneLoader::LoadedScene Load(const std::string& huds) {
        const std::string text = R"({"objects": [{"name": "Game",
            "components": [{"type": "GameView", "Huds": )" +
                                 huds + R"(}],
            "children": [{"name": "Shop", "components": [{"type": "TestHud"}]},
                         {"name": "Settings", "components": [{"type": "TestHud"}]}]}]})";
        return loader.ParseScene(nlohmann::json::parse(text), "inline/Entry.json");
    }
};

// The order under test is that of the Huds array: it names Settings first, although Shop is the
// first child.
TEST_F(GameViewSceneTest, AllHudsListsTheScreensInSceneOrder) {
    auto scene = Load(R"(["./Settings", "./Shop"])");
    GameObject& game = *scene.roots[0];
    auto huds = game.GetComponent<GameView>()->AllHuds();
    ASSERT_EQ(huds.size(), 2u);
    EXPECT_EQ(&huds[0]->Object(), game.Find("Settings"));
    EXPECT_EQ(&huds[1]->Object(), game.Find("Shop"));
}

TEST_F(GameViewSceneTest, AnEmptyScreenEntryFailsTheLoadNamingTheField) {
    try {
        Load(R"(["./Shop", null])");
        FAIL() << "no error";
    } catch (const Engine::Scene::SceneLoadError& e) {
        EXPECT_EQ(e.Field(), "Huds");
        EXPECT_EQ(e.ObjectPath(), "Game");
        // Entries are counted from zero, so the null in second place is entry 1.
        EXPECT_NE(e.Problem().find("entry 1 is empty"), std::string::npos) << e.what();
    }
}

// The shipped entry scene loads, and its GameView adapts the screen as soon as it is in a world.
TEST(GameViewEntrySceneTest, TheEntryCanvasIsSetUpWhenTheViewIsCreated) {
    RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
    Engine::Runtime::Options options;
    options.assetsDir = BELLHOP_ASSETS_DIR;
    Engine::Runtime runtime(options);
    Device& device = runtime.GetDevice();
    device.SetDebugBuild(true);
    device.SetModel("iPad13,4");
    device.SetScreenSize(2388, 1668);

    auto loaded = runtime.GetLoader().LoadSceneFile("scenes/Entry.json");
    auto gameRoot = std::find_if(loaded.roots.begin(), loaded.roots.end(),
                                 [](const std::unique_ptr<GameObject>& root) { return root->GetComponent<GameView>() != nullptr; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(gameRoot, loaded.roots.end());
    GameObject& game = **gameRoot;
    GameView& view = *game.GetComponent<GameView>();
    ASSERT_TRUE(view.HudBG);
    auto* fitter = view.HudBG->GetComponent<AspectRatioFitter>();
    ASSERT_NE(fitter, nullptr);
    // Loading alone adapts nothing; the mode changes only when the root enters the world below.
    EXPECT_EQ(fitter->Mode(), Mode::None);

    // Only the owning pointer moves, not the object, so `fitter` stays valid. The device had to be
    // described before this call, which is where the view reads it.
    runtime.GetWorld().CreateScene("Entry", 0).AddRoot(std::move(*gameRoot));
    EXPECT_EQ(fitter->Mode(), Mode::WidthControlsHeight);
    EXPECT_FLOAT_EQ(fitter->Ratio(), 1.77777f);
}

}  // namespace
}  // namespace Game::UI
