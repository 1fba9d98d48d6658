/*
 * Runs a guest model through one frame of a real runtime and checks which of its look meshes end
 * up active. Start builds a fresh seeded runtime, fills the component's two lists and hands the
 * model to a scene before the frame, so the tests differ only in seed and list sizes. One look
 * must be active when the lists match in length, and none when they are empty or there are fewer
 * rigs than looks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Level/Units/UnitLookStart.h"

namespace {

namespace fs = std::filesystem;
using Engine::Scene::GameObject;
using Game::Level::Units::UnitLookStart;

class UnitLookStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("bellhop-looks-" + std::to_string(rd()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the start of a character with `looks` inactive meshes and `rigs` rigs; answers the active looks.
    std::vector<int> Start(std::uint64_t seed, int looks, int rigs, int* chosen = nullptr) {
        Engine::Runtime::Options options;
        options.assetsDir = root_;
        options.seed = seed;
        Engine::Runtime runtime(options);
        auto model = std::make_unique<GameObject>("Guest");
        auto& component = model->AddComponent<UnitLookStart>();
        std::vector<GameObject*> meshes;
        for (int i = 0; i < looks; ++i) {
            meshes.push_back(&model->AddChild(std::make_unique<GameObject>("Look" + std::to_string(i))));
            meshes.back()->SetActive(false);
            component.units.emplace_back(meshes.back());
        }
        for (int i = 0; i < rigs; ++i)
            component.unitsAvatar.emplace_back(&model->AddChild(std::make_unique<GameObject>("Rig")));
        // The scene owns the model from here on. The raw pointers in meshes and the component
        // reference stay usable because the runtime lives until Start returns.
        runtime.GetWorld().CreateScene("Level", 1).AddRoot(std::move(model));
        runtime.RunFrame();
        std::vector<int> active;
        for (int i = 0; i < looks; ++i)
            if (meshes[static_cast<std::size_t>(i)]->ActiveSelf()) active.push_back(i);
        if (chosen) *chosen = component.ChosenLook();
        return active;
    }

    fs::path root_;
};

TEST_F(UnitLookStartTest, ActivatesExactlyOneLookAtRandom) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        int chosen = -1;
        const std::vector<int> active = Start(seed, 3, 3, &chosen);
        ASSERT_EQ(active.size(), 1u) << seed;
        EXPECT_EQ(active.front(), chosen);
        seen.insert(chosen);
    }
    // With three looks, a choice fixed to one index would leave a single element in the set after
    // twenty seeds.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(UnitLookStartTest, UnusableListsActivateNothing) {
    EXPECT_TRUE(Start(1, 0, 0).empty());
    // Starts at 0, a valid index, so the -1 checked below must have come from the component.
    int chosen = 0;
    EXPECT_TRUE(Start(1, 3, 2, &chosen).empty());
    EXPECT_EQ(chosen, -1);
}

}  // namespace
