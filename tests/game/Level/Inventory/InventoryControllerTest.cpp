/*
 * Checks the flight of an inventory item: its path, its landing signal, and what ends it. The
 * fixture joins a virtual clock, a timer and a controller, and records the item's position each
 * time ON_FLY_END fires. Tests start a flight with Fly and move it on with Step, so the motion
 * depends on the time given and not on the real clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/Core/Log.h"

#include "engine/Scene/GameObject.h"
#include "engine/Time/Clock.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Timer.h"
#include "game/Level/Inventory/InventoryController.h"
#include "game/Level/Inventory/InventoryView.h"
#include "game/Level/Inventory/States/InventoryFlyState.h"
#include "game/Level/Inventory/States/InventoryIdleState.h"
#include "game/Logger/Log.h"

namespace Game::Level::Inventory {
namespace {

class InventoryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        timer_ = std::make_unique<Core::Timer>(clock_);
        timer_->FrameStep();
        // The timer goes into the context before the controller is built from that context.
        context_.Install(timer_.get());
        view_ = &object_.AddComponent<InventoryView>();
        inventory_ = std::make_unique<InventoryController>(view_, Domain::InventoryType::SodaCan, context_);
        inventory_->ON_FLY_END.Add(
            [this](InventoryController* i) { landed_.push_back(i->View()->Position()); });
    }
    // The clock has to move before the frame step, or the timer would see no time pass.
    void Step(float dt) {
        clock_.Advance(dt);
        timer_->FrameStep();
    }

    // Members are destroyed in reverse order, so the controller goes before the object, context,
    // timer and clock it works with.
    Engine::Time::VirtualClock clock_;
    std::unique_ptr<Core::Timer> timer_;
    Core::Inject::Context context_;
    Engine::Scene::GameObject object_{"Item"};
    InventoryView* view_ = nullptr;
    std::unique_ptr<InventoryController> inventory_;
    std::vector<glm::vec3> landed_;
};

TEST_F(InventoryControllerTest, ChangesOfStateWriteNoLogLines) {
    const auto path = std::filesystem::temp_directory_path() / "bellhop_inventory_state_test.log";
    std::filesystem::remove(path);
    // The switch is global, so its old value is kept and put back for the other tests.
    const bool enabled = Logger::Log::IsLogsEnabled;
    Logger::Log::IsLogsEnabled = true;
    Engine::Core::Log::SetQuiet(false);
    ASSERT_TRUE(Engine::Core::Log::OpenFile(path.string()));
    inventory_->Fly({1.0f, 0.0f, 0.0f}, 0.1f);
    inventory_->Idle();
    Logger::Log::Info("written");  // the log itself is on
    // Closed before it is read back, so that no line is left in a buffer.
    Engine::Core::Log::CloseFile();
    Engine::Core::Log::SetQuiet(true);
    Logger::Log::IsLogsEnabled = enabled;

    std::ifstream file(path);
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_NE(written.str().find("written"), std::string::npos);
    EXPECT_EQ(written.str().find("Change state"), std::string::npos) << written.str();
    std::filesystem::remove(path);
}

TEST_F(InventoryControllerTest, FliesStraightFromWhereItIsAndLandsOnTheEndPoint) {
    view_->SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(inventory_->CurrentState(), nullptr);
    inventory_->Fly({3.0f, 0.0f, 0.0f}, 0.3f);
    Step(0.1f);  // the first tick leaves it at its start
    EXPECT_FLOAT_EQ(view_->Position().x, 0.0f);
    Step(0.1f);
    EXPECT_NEAR(view_->Position().x, 1.0f, 1e-4f);
    Step(0.1f);
    // A flight of 0.3 takes four steps of 0.1, as the first covers no distance: x goes 0, 1, 2, 3.
    Step(0.1f);
    ASSERT_EQ(landed_.size(), 1u);
    EXPECT_EQ(landed_[0], glm::vec3(3.0f, 0.0f, 0.0f));
    inventory_->Idle();
    EXPECT_NE(dynamic_cast<States::InventoryIdleState*>(inventory_->CurrentState()), nullptr);
    Step(0.1f);
    // Further steps after Idle must not report the landing a second time.
    EXPECT_EQ(landed_.size(), 1u);
}

TEST_F(InventoryControllerTest, AFlightWithinTheArrivalDistanceEndsOnItsFirstTick) {
    view_->SetPosition({1.0f, 2.0f, 3.0f});
    inventory_->Fly({1.0f, 2.04f, 3.0f}, 0.3f);
    // The target is only 0.04 away, yet Fly itself does not report the landing; that waits for a
    // tick, which also puts the item exactly on the end point.
    EXPECT_TRUE(landed_.empty());
    Step(0.016f);
    ASSERT_EQ(landed_.size(), 1u);
    EXPECT_EQ(view_->Position(), glm::vec3(1.0f, 2.04f, 3.0f));
}

TEST_F(InventoryControllerTest, DisposeStopsTheFlight) {
    inventory_->Fly({3.0f, 0.0f, 0.0f}, 0.3f);
    inventory_->Dispose();
    // Five steps make 0.5 seconds, longer than the flight of 0.3, so a flight still running would
    // have landed.
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_TRUE(landed_.empty());
    EXPECT_EQ(view_->Position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace Game::Level::Inventory
