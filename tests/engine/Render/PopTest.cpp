#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Render/Pop.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"

namespace {

using Engine::Render::Pop;
using Engine::Scene::GameObject;

class PopTest : public ::testing::Test {
protected:
    PopTest() : runtime_(Options()) { Engine::Core::Log::SetQuiet(true); }

    static Engine::Runtime::Options Options() {
        Engine::Runtime::Options options;
        options.assetsDir = std::filesystem::temp_directory_path() / ("bellhop-pop-" + std::to_string(::getpid()));
        options.frameSeconds = 0.05;
        return options;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) runtime_.RunFrame();
    }

    Engine::Runtime runtime_;
    Engine::Scene::Scene& scene_ = runtime_.GetWorld().CreateScene("Level", 1);
    GameObject& object_ = scene_.AddRoot(std::make_unique<GameObject>("Room"));
};

// A bought place grows in from its start size past full size and settles at exactly full size;
// then the show is over and leaves the place as it was.
TEST_F(PopTest, ABounceOvershootsAndEndsAtFullSize) {
    Pop& pop = object_.AddComponent<Pop>();
    pop.from = 0.5f;
    RunFrames(1);
    EXPECT_FALSE(pop.Playing());
    EXPECT_FLOAT_EQ(pop.Scale(), 1.0f);
    pop.Play();
    EXPECT_FLOAT_EQ(pop.Scale(), 0.5f);
    float largest = 0.0f;
    for (int i = 0; i < 40 && pop.Playing(); ++i) {
        RunFrames(1);
        largest = std::max(largest, pop.Scale());
    }
    EXPECT_GT(largest, 1.02f) << "no overshoot";
    EXPECT_FALSE(pop.Playing());
    EXPECT_FLOAT_EQ(pop.Scale(), 1.0f);
    EXPECT_NEAR(pop.ScaleAt(pop.duration * 0.99f), 1.0f, 1e-3f);
    EXPECT_TRUE(object_.ActiveSelf());
}

// Sparkles play when their object is switched on and switch it off when they are over.
TEST_F(PopTest, SparklesPlayWhenSwitchedOnAndSwitchThemselvesOff) {
    object_.SetActive(false);
    Pop& pop = object_.AddComponent<Pop>();
    pop.kind = Pop::Kind::Sparkle;
    pop.duration = 0.5f;
    RunFrames(1);
    EXPECT_FALSE(pop.Playing());
    object_.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(pop.Playing());
    EXPECT_GT(pop.Rise(), 0.0f);
    RunFrames(12);
    EXPECT_FALSE(object_.ActiveSelf());
    EXPECT_FALSE(pop.Playing());
}

}  // namespace
