/*
 * Tests the animator inside a running engine world: what Play does at once, how state time grows
 * with frames, and how layers, weights and known states are limited. The fixture owns a runtime
 * with a fixed frame length and one scene; a test adds an animator on a new object, runs a number
 * of frames and reads the values back. The last test needs no scene and fills an animator from
 * JSON through the component registry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace {

using Engine::Animation::Animator;
using Engine::Scene::GameObject;

// Holds the runtime and a scene for each test. The scene is a reference taken from the runtime's
// world, so the runtime must be declared, and so built, first.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : runtime_(Options()) { Engine::Core::Log::SetQuiet(true); }

    static Engine::Runtime::Options Options() {
        Engine::Runtime::Options options;
        // The process id keeps test processes running side by side from sharing a path.
        options.assetsDir =
            std::filesystem::temp_directory_path() / ("bellhop-anim-" + std::to_string(::getpid()));
        options.frameSeconds = 0.02;  // whole milliseconds, so that the times add up exactly
        return options;
    }

    // Puts the animator on a new root object and returns a reference to it. The scene owns both
    // from then on, so the reference is good only while the object lives.
    Animator& Add(std::unique_ptr<Animator> animator = std::make_unique<Animator>()) {
        auto object = std::make_unique<GameObject>("Guest");
        // Taken before the move, which leaves `animator` null.
        Animator& ref = *animator;
        object->AttachComponent(std::move(animator));
        scene_.AddRoot(std::move(object));
        return ref;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) runtime_.RunFrame();
    }

    Engine::Runtime runtime_;
    Engine::Scene::Scene& scene_ = runtime_.GetWorld().CreateScene("Level", 1);
};

TEST_F(AnimatorTest, PlayAppliesAtOnceAndTheStateTimeRunsWithTheFrames) {
    Animator& animator = Add();
    RunFrames(1);  // the first frame has no time
    EXPECT_EQ(animator.CurrentState(), "");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);

    // The last argument is the time to start at, and it shows before any frame has run.
    animator.Play("Sleep", 0, 0.4f);
    EXPECT_EQ(animator.CurrentState(0), "Sleep");
    EXPECT_FLOAT_EQ(animator.StateTime(0), 0.4f);
    RunFrames(10);
    // Ten frames of 0.02 s add 0.2 to the starting 0.4.
    EXPECT_NEAR(animator.StateTime(0), 0.6f, 1e-5f);

    // Layers run apart; playing a state again starts it over.
    animator.Play("Carry", 1);
    RunFrames(5);
    // Layer 1 started at zero and gained 5 * 0.02 = 0.1, while layer 0 went on from 0.6 to 0.7.
    EXPECT_NEAR(animator.StateTime(1), 0.1f, 1e-5f);
    EXPECT_NEAR(animator.StateTime(0), 0.7f, 1e-5f);
    animator.Play("Sleep", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator.StateTime(0), 0.25f);

    // A disabled animator holds its pose.
    animator.SetEnabled(false);
    RunFrames(5);
    EXPECT_FLOAT_EQ(animator.StateTime(0), 0.25f);
}

TEST_F(AnimatorTest, LayerWeightsBodyAndLayerRange) {
    Animator& animator = Add();
    EXPECT_FLOAT_EQ(animator.LayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 0.0f);
    animator.SetLayerWeight(1, 1.0f);
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 1.0f);
    // Weights are clamped to the range 0 to 1: 3 becomes 1, and -1 becomes 0.
    animator.SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 1.0f);
    animator.SetLayerWeight(1, -1.0f);
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 0.0f);

    EXPECT_EQ(animator.Body(), "");
    animator.SetBody("Bellhop2");
    EXPECT_EQ(animator.Body(), "Bellhop2");

    // kLayerCount is the first index past the last layer. A bad layer throws, unlike a bad weight,
    // which is clamped.
    EXPECT_THROW(animator.Play("Walk", Animator::kLayerCount), std::out_of_range);
    EXPECT_THROW(animator.SetLayerWeight(-1, 1.0f), std::out_of_range);
    EXPECT_THROW(animator.StateTime(Animator::kLayerCount), std::out_of_range);
}

TEST_F(AnimatorTest, KnownStatesRefuseOthersAndTheDefaultStateStarts) {
    auto made = std::make_unique<Animator>();
    // Both fields are set before the animator joins the scene, and the default state is expected
    // without running a frame.
    made->states = {"Idle", "Walk"};
    made->defaultState = "Idle";
    Animator& animator = Add(std::move(made));
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // The log's counters are shared, so they are cleared for the warning below to be the only one
    // counted.
    Engine::Core::Log::ResetCounts();
    // A name outside `states` logs a warning and leaves the current state playing.
    animator.Play("Wlak");
    EXPECT_EQ(Engine::Core::Log::WarningCount(), 1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.Play("Walk");
    EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST_F(AnimatorTest, ReadsItsFieldsFromASceneFile) {
    auto& registry = Engine::Scene::ComponentRegistry::Instance();
    Animator::Register(registry);
    const auto* info = registry.Find("Animator");
    ASSERT_NE(info, nullptr);
    auto component = registry.Create("Animator");
    // The cast is unchecked and relies on the registry having made an Animator for this name.
    auto& animator = static_cast<Animator&>(*component);
    // The reader needs a context for fields that point to other objects. The three read here hold
    // a string, a number and a list, so nothing has to be resolved.
    struct NoRefs : Engine::Scene::FieldReadContext {
        void ResolveLater(const std::string&, std::function<bool(GameObject*, std::string&)>) override {}
    } context;
    info->FindField("body")->access->Read(animator, "Cleaner", context);
    info->FindField("speed")->access->Read(animator, 2.5, context);
    info->FindField("states")->access->Read(animator, nlohmann::json::array({"Idle", "Clean"}), context);
    EXPECT_EQ(animator.Body(), "Cleaner");
    EXPECT_FLOAT_EQ(animator.speed, 2.5f);
    EXPECT_EQ(animator.states.size(), 2u);
}

}  // namespace
