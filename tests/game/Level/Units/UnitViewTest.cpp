/*
 * Drives unit animations through a view and reads the result back from the Animator on the same
 * object. The fixture builds two such objects in one runtime; the tests call a view and then
 * compare the state on layer 0, the weight of layer 1 and the start time the view reports. No
 * frame is run, so what is checked follows directly from the calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Animation/Animator.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Level/Units/UnitView.h"

namespace {

using Game::Level::Units::AnimationType;
using Game::Level::Units::UnitSexType;
using Game::Level::Units::UnitView;

class UnitViewTest : public ::testing::Test {
protected:
    // The raw pointers kept here survive the moves into the scene, since moving a unique_ptr does
    // not relocate the object it owns.
    UnitViewTest() : runtime_(Options()) {
        auto& scene = runtime_.GetWorld().CreateScene("units", 0);
        auto object = std::make_unique<Engine::Scene::GameObject>("Guest");
        animator_ = &object->AddComponent<Engine::Animation::Animator>();
        view_ = &object->AddComponent<UnitView>();
        auto other = std::make_unique<Engine::Scene::GameObject>("Other");
        other->AddComponent<Engine::Animation::Animator>();
        other_ = &other->AddComponent<UnitView>();
        scene.AddRoot(std::move(object));
        scene.AddRoot(std::move(other));
    }
    // Static because it is called in the initializer list, before runtime_ exists.
    static Engine::Runtime::Options Options() {
        Engine::Runtime::Options options;
        options.assetsDir = std::filesystem::temp_directory_path();
        return options;
    }

    Engine::Runtime runtime_;
    Engine::Animation::Animator* animator_ = nullptr;
    UnitView* view_ = nullptr;
    UnitView* other_ = nullptr;
};

TEST_F(UnitViewTest, IdleFollowsTheSexWalkDoesNotAndTheCarryingLayerFollowsTheLoad) {
    view_->Idle(UnitSexType::Female, 0);
    EXPECT_EQ(animator_->CurrentState(0), "IdleFemale");
    EXPECT_FLOAT_EQ(animator_->LayerWeight(1), 0.0f);
    view_->Idle(UnitSexType::Male, 1);
    EXPECT_EQ(animator_->CurrentState(0), "Idle");
    EXPECT_FLOAT_EQ(animator_->LayerWeight(1), 1.0f);
    view_->Walk(0);
    EXPECT_EQ(animator_->CurrentState(0), "Walk");
    EXPECT_FLOAT_EQ(animator_->LayerWeight(1), 0.0f);
    view_->Clean();
    EXPECT_EQ(view_->CurrentType(), AnimationType::Idle);
    view_->Service(AnimationType::Sit);
    EXPECT_EQ(animator_->CurrentState(0), "Sit");
}

TEST_F(UnitViewTest, UpdateCurrentAnimationReplaysFromTheSameStartWithTheLayer) {
    view_->Sleep();
    const float start = view_->TimeValue();
    EXPECT_GE(start, 0.0f);
    EXPECT_LE(start, 1.0f);
    // Moves the state on from its start, so that equal times afterwards prove a replay and not an
    // untouched state.
    animator_->Advance(0.3f);
    view_->UpdateCurrentAnimation(2);
    EXPECT_EQ(animator_->CurrentState(0), "Sleep");
    EXPECT_FLOAT_EQ(animator_->StateTime(0), start);
    EXPECT_FLOAT_EQ(animator_->LayerWeight(1), 1.0f);
}

TEST_F(UnitViewTest, NeighboursStartOutOfStep) {
    int different = 0;
    for (int i = 0; i < 10; ++i) {
        view_->Idle(UnitSexType::Male, 0);
        other_->Idle(UnitSexType::Male, 0);
        // The comparison adds 1 for a differing pair. One equal pair in ten is tolerated, as two
        // random starts may coincide.
        different += view_->TimeValue() != other_->TimeValue();
    }
    EXPECT_GE(different, 9);
}

}  // namespace
