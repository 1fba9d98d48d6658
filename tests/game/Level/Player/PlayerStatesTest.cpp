#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayerScene.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerPauseState.h"
#include "game/Level/Player/States/PlayerWalkState.h"

namespace Game::Testing {
namespace {

using Level::Core::ItemController;
using Domain::ItemType;
using Level::Player::States::PlayerWalkState;

constexpr const char* kIdle = "Game::Level::Player::States::PlayerIdleState";
constexpr const char* kWalk = "Game::Level::Player::States::PlayerWalkState";
constexpr const char* kPause = "Game::Level::Player::States::PlayerPauseState";
constexpr const char* kOnItem = "Game::Level::Player::States::PlayerOnItemState";
constexpr const char* kCleaning = "Game::Level::Player::States::PlayerCleaningState";

class PlayerStatesTest : public PlayerScene {
protected:
    ItemController& Spot(ItemType type, glm::vec3 position, float duration) {
        items_.push_back(
            std::make_unique<ItemController>(&Place("Spot", position).GetTransform(), 1.0f, type));
        items_.back()->Model().Duration = duration;
        return *items_.back();
    }

    // Idle, then the first touched tick enters walking.
    void StartWalking(float yaw, float cameraYaw) {
        player_->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
        camera_->GetTransform().SetLocalEulerAngles({0.0f, cameraYaw, 0.0f});
        Stick(0.0f, 1.0f);
        Step(0.01f);
        ASSERT_EQ(State(), kWalk);
        player_->Transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        player_->Transform()->SetPosition(glm::vec3(0.0f));
    }

    std::vector<std::unique_ptr<ItemController>> items_;
};

TEST_F(PlayerStatesTest, SignedDifferenceOfYawsLiesWithinHalfATurn) {
    EXPECT_FLOAT_EQ(PlayerWalkState::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(PlayerWalkState::DeltaAngle(0.0f, -179.0f), -179.0f);
    EXPECT_FLOAT_EQ(PlayerWalkState::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(PlayerWalkState::DeltaAngle(10.0f, 350.0f), -20.0f);
}

// Walk speed 4 (3 + the character's bonus), turn speed 10, frames of 0.05 s unless said.
TEST_F(PlayerStatesTest, WalkingFollowsTheStickRelativeToTheCamera) {
    struct Case {
        const char* name;
        float yaw, cameraYaw, h, v, dt;
        float expectedYaw;
        glm::vec3 expectedMove;
    };
    const Case cases[] = {
        // Stick straight back: turns in place through increasing yaw, half way at t = 0.5.
        {"against the facing", 0.0f, 0.0f, 0.0f, -1.0f, 0.05f, 90.0f, {0.0f, 0.0f, 0.0f}},
        {"one degree short of against",
         0.0f,
         0.0f,
         -0.0174524f,
         -0.9998477f,
         0.05f,
         -89.5f,
         {0.0f, 0.0f, 0.0f}},
        // Half pushed along the facing: half speed; the turn rate is a quarter (no turn needed here).
        {"half pushed", 0.0f, 0.0f, 0.0f, 0.5f, 0.1f, 0.0f, {0.0f, 0.0f, 0.2f}},
        // Half pushed sideways: a quarter of the full turn of 90 * 0.5, and no step at 90 degrees off.
        {"half pushed sideways", 0.0f, 0.0f, 0.5f, 0.0f, 0.1f, 22.5f, {0.0f, 0.0f, 0.0f}},
        // Up on the stick walks away from a camera turned to +X.
        {"relative to the camera", 90.0f, 90.0f, 0.0f, 1.0f, 0.1f, 90.0f, {0.4f, 0.0f, 0.0f}},
        // 45 degrees off: faces it at once (t clamps at 1) and walks at half speed along the new facing.
        {"turn then step", 0.0f, 0.0f, 0.7071068f, 0.7071068f, 0.1f, 45.0f, {0.1414214f, 0.0f, 0.1414214f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWalking(c.yaw, c.cameraYaw);
        Stick(c.h, c.v);
        Step(c.dt);
        EXPECT_NEAR(PlayerWalkState::DeltaAngle(c.expectedYaw, player_->Transform()->LocalEulerAngles().y),
                    0.0f, 0.01f);
        const glm::vec3 moved = player_->Transform()->Position();
        EXPECT_NEAR(moved.x, c.expectedMove.x, 1e-4f);
        EXPECT_NEAR(moved.z, c.expectedMove.z, 1e-4f);
        EXPECT_EQ(State(), kWalk);
    }
}

TEST_F(PlayerStatesTest, ReleasedStickStillMovesInThatTickThenIdles) {
    StartWalking(0.0f, 0.0f);
    Stick(0.0f, 1.0f, false);  // the direction keeps its last value
    Step(0.1f);
    EXPECT_NEAR(player_->Transform()->Position().z, 0.4f, 1e-4f);
    EXPECT_EQ(State(), kIdle);
}

TEST_F(PlayerStatesTest, PauseHoldsThePlayerOnASpotUntilTheStickIsTouched) {
    ItemController& buy = Spot(ItemType::BuyUpdate, glm::vec3(0.0f), 1.0f);
    int heard = 0;
    buy.PLAYER_ON_ITEM.Add([&heard](ItemController*) { ++heard; });
    gameManager_->AddItem(&buy);
    int idles = 0;
    player_->ON_IDLE.Add([&idles] { ++idles; });

    player_->SwitchToState(std::make_unique<Level::Player::States::PlayerPauseState>());
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_EQ(State(), kPause);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(idles, 0);

    Stick(0.0f, 1.0f);
    Step(0.05f);
    EXPECT_EQ(State(), kWalk);
}

TEST_F(PlayerStatesTest, BuySpotHearsThePlayerEveryFrameAndLeavesTheSearchesMeanwhile) {
    ItemController& buy = Spot(ItemType::BuyUpdate, glm::vec3(0.0f), 1.0f);
    int heard = 0;
    buy.PLAYER_ON_ITEM.Add([&heard](ItemController*) { ++heard; });
    gameManager_->AddItem(&buy);

    player_->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    EXPECT_EQ(State(), kOnItem);
    EXPECT_EQ(gameManager_->FindClosestUsedItem(), nullptr);
    for (int i = 0; i < 4; ++i) Step(0.1f);
    EXPECT_EQ(heard, 4);
    EXPECT_FLOAT_EQ(buy.Model().Duration, 1.0f);

    // Walking off with the spot still open gives it back to the searches.
    Stick(0.0f, 1.0f);
    Step(0.1f);
    EXPECT_EQ(State(), kWalk);
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(gameManager_->Items().size(), 1u);
}

// Walking across a buy spot with the stick held never stops on it: the spot hears nothing, so
// nothing is paid, until the player lets go on it.
TEST_F(PlayerStatesTest, WalkingAcrossABuySpotWithTheStickHeldPaysNothing) {
    ItemController& buy = Spot(ItemType::BuyUpdate, glm::vec3(0.0f, 0.0f, 1.0f), 1.0f);
    int heard = 0;
    buy.PLAYER_ON_ITEM.Add([&heard](ItemController*) { ++heard; });
    gameManager_->AddItem(&buy);
    StartWalking(0.0f, 0.0f);
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60.0f);
        ASSERT_EQ(State(), kWalk) << "frame " << i;
    }
    EXPECT_EQ(heard, 0);
    EXPECT_GT(player_->Transform()->Position().z, 2.0f) << "the walk did not cross the spot";
}

TEST_F(PlayerStatesTest, CleaningCountsTheSpotDownToOneFinish) {
    ItemController& clean = Spot(ItemType::Clean, glm::vec3(0.0f), 0.25f);
    int finished = 0;
    clean.ITEM_FINISHED.Add([&finished](ItemController*) { ++finished; });
    gameManager_->AddItem(&clean);
    int added = 0;
    gameManager_->ITEM_ADDED.Add([&added](ItemController*) { ++added; });

    player_->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    EXPECT_EQ(State(), kCleaning);
    Step(0.1f);
    Step(0.1f);
    EXPECT_NEAR(clean.Model().Duration, 0.05f, 1e-5f);
    EXPECT_EQ(finished, 0);
    Step(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(State(), kIdle);
    // Done: it stays out of the registry until its owner puts it back.
    EXPECT_TRUE(gameManager_->Items().empty());
    EXPECT_EQ(added, 0);
    Step(0.1f);
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayerStatesTest, TheStickDuringACountdownStillRunsThatTicksStep) {
    ItemController& clean = Spot(ItemType::Clean, glm::vec3(0.0f), 0.15f);
    int finished = 0;
    clean.ITEM_FINISHED.Add([&finished](ItemController*) { ++finished; });
    gameManager_->AddItem(&clean);
    player_->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    Step(0.1f);

    // The step of the leaving tick finishes the spot: finished, then idle; the next tick walks.
    Stick(0.0f, 1.0f);
    Step(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(State(), kIdle);
    Step(0.1f);
    EXPECT_EQ(State(), kWalk);
}

TEST_F(PlayerStatesTest, OnlyTheFirstSpotHoldingThePlayerCounts) {
    ItemController& pile = Spot(ItemType::CashPile, glm::vec3(0.0f), 0.0f);
    ItemController& buy = Spot(ItemType::BuyUpdate, glm::vec3(0.0f), 1.0f);
    gameManager_->AddItem(&pile);
    gameManager_->AddItem(&buy);
    player_->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    EXPECT_EQ(State(), kIdle);
}

TEST_F(PlayerStatesTest, CharacterModelTakesItsBonusesAndSwapsTheBody) {
    const auto& model = player_->Model();
    EXPECT_FLOAT_EQ(model.WalkSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(model.RotateSpeed(), 10.0f);
    EXPECT_EQ(model.Capacity(), 2);  // 2.9 carries 2
    EXPECT_EQ(view_->BodyMesh(), "Body0");
    player_->SetModel(MakeModel(2));
    EXPECT_EQ(view_->BodyMesh(), "Body2");
    EXPECT_FLOAT_EQ(player_->Model().WalkSpeed(), 3.0f);
}

}  // namespace
}  // namespace Game::Testing
