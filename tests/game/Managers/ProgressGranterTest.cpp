/*
 * Checks how progress points turn into level rises, which signals go out and what reaches the
 * store. The fixture joins a real GameManager, area controllers and a level table to one
 * ProgressGranter, and records signals from manager and granter in a single list, so their
 * relative order is tested too. Each test sets a level and progress with Start, grants points,
 * then compares the list, the model's change notifications and a fresh read of the store.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Level/Entity/EntityFixture.h"
#include "engine/Core/Log.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Config/AreaConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Observer/IObserver.h"
#include "game/Domain/GameModel.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ProgressGranter.h"

namespace Game::Managers {
namespace {

namespace fs = std::filesystem;

struct ChangeCounter : Core::Observer::IObserver {
    int changes = 0;
    void OnObjectChanged(Core::Observer::Observable&) override { ++changes; }
};

// A hotel of areas 1, 2, 3 (each opening at the level of its number) whose levels are complete at
// progress 30, 70 and 90; the hotel can reach level 4.
class ProgressGranterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test processes running at once, and the counter separates the
        // fixtures within one process.
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("bellhop-progress-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an earlier run could otherwise bring its old
        // save into this test.
        fs::remove_all(folder_);
        store_.Open(folder_ / "store.sqlite");
        config_ = Config::GameConfig::FromJson({{"DefaultCash", 250}, {"DefaultHotel", 1}}, "test");
        manager_ = std::make_unique<Managers::GameManager>(config_, store_);

        for (const auto& area : areaConfigs_) {
            areas_.push_back(Testing::MakeArea(hotel_, area));
            // The map is keyed by the level at which an area opens, not by its number, and holds
            // bare pointers; areas_ owns the controllers.
            manager_->AreasMap[area.TargetLvl] = areas_.back().get();
            levelView_.AddLvl(area.Number);
        }
        // Rewards add up within a level and across levels: 10 + 15 + 5 gives 30, 40 more gives 70,
        // and 20 more gives 90.
        levelView_.AddReward(1, 10);
        levelView_.AddReward(1, 15);
        levelView_.AddReward(1, 5);
        levelView_.AddReward(2, 40);
        levelView_.AddReward(3, 20);

        granter_ = std::make_unique<ProgressGranter>(*manager_, levelView_);
        manager_->PROGRESS_CHANGED.Add(
            [this](int p) { heard_.push_back("PROGRESS_CHANGED " + std::to_string(p)); });
        manager_->LEVEL_CHANGED.Add(
            [this](int l) { heard_.push_back("LEVEL_CHANGED " + std::to_string(l)); });
        granter_->LEVEL_UP.Add(
            [this](int reward) { heard_.push_back("LEVEL_UP " + std::to_string(reward)); });
        manager_->Model.AddObserver(changes_);
    }
    void TearDown() override {
        // The observer is a member of the fixture, so it is detached while the model still exists,
        // before the manager goes.
        manager_->Model.RemoveObserver(changes_);
        // The granter was built on the manager, so it is released first.
        granter_.reset();
        manager_.reset();
        store_.Close();
        fs::remove_all(folder_);
    }

    // Puts the model at a starting point. The tests rely on this adding nothing to heard_ or to
    // the change count.
    void Start(int lvl, int progress) {
        Model().SaveLvl(lvl);
        Model().SaveProgress(progress);
    }
    Domain::GameModel& Model() { return manager_->Model; }
    // What a fresh read of the store says.
    Domain::GameModel Stored() { return Domain::GameModel::Load(config_, store_); }

    const std::vector<Config::AreaConfig> areaConfigs_{
        {.Number = 1, .TargetLvl = 1, .PricePurchase = 0, .Reward = 100},
        {.Number = 2, .TargetLvl = 2, .PricePurchase = 500, .Reward = 200},
        {.Number = 3, .TargetLvl = 3, .PricePurchase = 900, .Reward = 300},
    };
    fs::path folder_;
    Engine::Store::KeyValueStore store_;
    Config::GameConfig config_;
    std::unique_ptr<Managers::GameManager> manager_;
    // Declared before areas_, so the controllers are destroyed before the world that holds their
    // views.
    Testing::EntityWorld hotel_;  // where the areas' views live
    std::vector<std::unique_ptr<Level::Entity::Area::AreaController>> areas_;
    Level::Core::LevelView levelView_;
    std::unique_ptr<ProgressGranter> granter_;
    std::vector<std::string> heard_;
    ChangeCounter changes_;
};

// The point takes progress from 29 to 30, which is enough to leave level 1. The reward of 100
// belongs to the area of the level being left, not to area 2 of the level reached.
TEST_F(ProgressGranterTest, PointThatMeetsTheThresholdRaisesTheLevelWithTheAreaReward) {
    ASSERT_EQ(levelView_.MaxLevels(), 4);
    Start(1, 29);
    Model().Cash = 40;
    granter_->GrantOnePoint();

    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 30", "LEVEL_CHANGED 2", "LEVEL_UP 100"}));
    const Domain::GameModel stored = Stored();
    EXPECT_EQ(stored.LoadProgress(), 30);
    EXPECT_EQ(stored.LoadLvl(), 2);
    // The record is saved; the reward is paid by the level-up screen, not here.
    EXPECT_EQ(stored.Cash, 40);
    // Progress and level both changed, yet observers are told once for the whole grant.
    EXPECT_EQ(changes_.changes, 1);
}

TEST_F(ProgressGranterTest, PointBelowTheThresholdOnlyAddsProgress) {
    Start(1, 28);
    granter_->GrantOnePoint();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 29"}));
    EXPECT_EQ(Stored().LoadProgress(), 29);
    EXPECT_EQ(Stored().LoadLvl(), 1);
    // The record is written for a plain point too, not just when the level rises.
    EXPECT_TRUE(store_.HasKey(Domain::GameModel::kModelKey));
    EXPECT_EQ(changes_.changes, 1);
}

// Points go 29, 30, 31. The second raises the level; the third is then measured against level 2's
// threshold of 70 and only adds progress.
TEST_F(ProgressGranterTest, EachPointOfAPurchaseIsCheckedOnItsOwn) {
    Start(1, 28);
    for (int i = 0; i < 3; ++i) granter_->GrantOnePoint();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 29", "PROGRESS_CHANGED 30",
                                                "LEVEL_CHANGED 2", "LEVEL_UP 100", "PROGRESS_CHANGED 31"}));
    EXPECT_EQ(Stored().LoadLvl(), 2);
    EXPECT_EQ(Stored().LoadProgress(), 31);
    EXPECT_EQ(changes_.changes, 3);
}

TEST_F(ProgressGranterTest, AtMostOneLevelPerPoint) {
    // Progress already past two thresholds (the developer screen can do this): one level per point.
    Start(1, 75);
    // At 76 the threshold of 30 is met and level 2 is reached, although 70 is passed as well. The
    // next point, 77, is checked against 70 and gives level 3.
    granter_->GrantOnePoint();
    granter_->GrantOnePoint();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 76", "LEVEL_CHANGED 2", "LEVEL_UP 100",
                                                "PROGRESS_CHANGED 77", "LEVEL_CHANGED 3", "LEVEL_UP 200"}));
}

TEST_F(ProgressGranterTest, LastLevelTakesPointsButRisesNoFurther) {
    Start(3, 89);
    // This point meets the threshold of 90 and brings the hotel to its last level; the ones after
    // it have nowhere to rise.
    granter_->GrantOnePoint();
    EXPECT_EQ(Stored().LoadLvl(), 4);

    heard_.clear();
    // Warnings are compared with the count taken just before, so those logged earlier do not
    // matter.
    const int warnings = Engine::Core::Log::WarningCount();
    granter_->GrantOnePoint();
    granter_->GrantOnePoint();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 91", "PROGRESS_CHANGED 92"}));
    EXPECT_EQ(Stored().LoadLvl(), 4);
    EXPECT_EQ(Stored().LoadProgress(), 92);
    EXPECT_EQ(Engine::Core::Log::WarningCount(), warnings);
}

TEST_F(ProgressGranterTest, LevelWithoutAnAreaRisesWithNoRewardAndAWarning) {
    // Takes away only the map entry; the controller itself lives on in areas_.
    manager_->AreasMap.erase(2);
    Start(2, 69);
    const int warnings = Engine::Core::Log::WarningCount();
    granter_->GrantOnePoint();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 70", "LEVEL_CHANGED 3", "LEVEL_UP 0"}));
    EXPECT_EQ(Engine::Core::Log::WarningCount(), warnings + 1);
    EXPECT_EQ(Stored().LoadLvl(), 3);
}

// As in the test before, the level being left has no area and the reward is 0, but here the rise
// leads to the last level and no warning is expected.
TEST_F(ProgressGranterTest, RisingToTheLastLevelWithoutAnAreaPaysNothingQuietly) {
    manager_->AreasMap.erase(3);
    Start(3, 89);
    const int warnings = Engine::Core::Log::WarningCount();
    granter_->GrantOnePoint();
    EXPECT_EQ(heard_, (std::vector<std::string>{"PROGRESS_CHANGED 90", "LEVEL_CHANGED 4", "LEVEL_UP 0"}));
    EXPECT_EQ(Engine::Core::Log::WarningCount(), warnings);
}

// The whole reward is added in one go and checked once, so 25 + 50 = 75 still gives only level 2.
// Observers are notified once, while none of the three recorded signals fires.
TEST_F(ProgressGranterTest, QuitWithTheUpgradeScreenOpenSavesTheRewardQuietly) {
    const struct {
        int lvl, progress, reward;
        int expectedLvl, expectedProgress;
    } cases[] = {
        {1, 20, 5, 1, 25},   // below the threshold
        {1, 25, 5, 2, 30},   // meets it
        {1, 25, 50, 2, 75},  // past two thresholds: still one level
        {4, 90, 5, 4, 95},   // the last level
    };
    for (const auto& c : cases) {
        // Each row overwrites level, progress, cash and the change count. The signal list is
        // deliberately not cleared, because it must stay empty across all rows.
        Start(c.lvl, c.progress);
        Model().Cash = 40;
        changes_.changes = 0;
        granter_->ApplyUpgradeRewardOnQuit(c.reward);
        const Domain::GameModel stored = Stored();
        EXPECT_EQ(stored.LoadLvl(), c.expectedLvl) << c.lvl << "/" << c.progress << "+" << c.reward;
        EXPECT_EQ(stored.LoadProgress(), c.expectedProgress);
        EXPECT_EQ(stored.Cash, 40);
        EXPECT_EQ(changes_.changes, 1);
    }
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace Game::Managers
