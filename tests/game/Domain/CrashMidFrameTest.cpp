/*
 * Kills a process during a frame and checks that two linked saves, the wallet and a pile of cash,
 * reach the disk together or not at all. The parent stores the starting values, a forked child
 * runs one frame with a Collector in the scene and dies at the instant given by the test
 * parameter, and the parent then opens the store again to see what survived.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"

namespace {

using Game::Domain::GameModel;
namespace fs = std::filesystem;

constexpr const char* kPile = "Hotel1Room1";

// The numeric values index the name table in InstantName, so both must keep the same order.
enum class KillAt { BetweenTheWrites, AfterBothWrites, AfterTheFrame };

// Collects a pile of 500 the way the cash module does: the pile saved empty, then the wallet
// credited and saved, each write flushed. The process dies at the chosen instant.
class Collector : public Engine::Scene::Component {
public:
    Collector(GameModel& model, KillAt killAt) : model_(model), killAt_(killAt) { WantUpdates(kUpdate); }
    void Update() override {
        model_.SavePlaceCash(kPile, 0);
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to finish or
        // undo a write.
        if (killAt_ == KillAt::BetweenTheWrites) ::raise(SIGKILL);
        model_.Cash += 500;
        model_.Save();
        // Both saves have been made, yet the frame is not over, so neither may be found on disk
        // afterwards.
        if (killAt_ == KillAt::AfterBothWrites) ::raise(SIGKILL);
    }

private:
    GameModel& model_;
    KillAt killAt_;
};

std::string InstantName(const ::testing::TestParamInfo<KillAt>& info) {
    static const char* const kNames[] = {"BetweenTheWrites", "AfterBothWrites", "AfterTheFrame"};
    return kNames[static_cast<int>(info.param)];
}

class CrashMidFrameTest : public ::testing::TestWithParam<KillAt> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("bellhop-crash-" + std::to_string(::getpid()) + "-" + std::to_string(static_cast<int>(GetParam())));
        // Removes what an earlier run with the same process number may have left behind.
        fs::remove_all(folder_);
        config_ = Game::Config::GameConfig::FromJson({{"DefaultCash", 100}, {"DefaultHotel", 1}}, "test");
    }
    void TearDown() override { fs::remove_all(folder_); }

    Engine::Runtime::Options Options() const {
        Engine::Runtime::Options options;
        options.assetsDir = folder_ / "assets";
        options.dataDir = folder_;
        return options;
    }

    fs::path folder_;
    Game::Config::GameConfig config_;
};

TEST_P(CrashMidFrameTest, LinkedWritesLandTogetherOrNotAtAll) {
    Engine::Core::Log::SetQuiet(true);
    {
        // The saved state before the frame: 100 in the wallet, 500 in the pile.
        Engine::Runtime runtime(Options());
        runtime.OpenStore();
        GameModel model = GameModel::Load(config_, runtime.GetStore());
        model.SavePlaceCash(kPile, 500);
        model.Save();
    }

    // The store is opened in the child only, so no thread of this process is forked.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::Runtime runtime(Options());
        runtime.OpenStore();
        GameModel model = GameModel::Load(config_, runtime.GetStore());
        auto& scene = runtime.GetWorld().CreateScene("Level", 1);
        auto object = std::make_unique<Engine::Scene::GameObject>("Reception");
        object->AttachComponent(std::make_unique<Collector>(model, GetParam()));
        scene.AddRoot(std::move(object));
        // The end of the frame is what makes the writes last. In the third case the signal comes
        // right after it, so the new values cannot be the work of an orderly shutdown.
        runtime.RunFrame();
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended in another way could also leave the old values, so the cause of death is
    // checked before the store.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Engine::Runtime runtime(Options());
    runtime.OpenStore();
    const GameModel model = GameModel::Load(config_, runtime.GetStore());
    const bool frameDone = GetParam() == KillAt::AfterTheFrame;
    // A finished frame gives 0 in the pile and 100 + 500 = 600 in the wallet, otherwise 500 and
    // 100. The sum is 600 both ways, so no cash is lost or doubled.
    EXPECT_EQ(model.LoadPlaceCash(kPile), frameDone ? 0 : 500);
    EXPECT_EQ(model.Cash, frameDone ? 600 : 100);
}

INSTANTIATE_TEST_SUITE_P(Instants, CrashMidFrameTest,
                         ::testing::Values(KillAt::BetweenTheWrites, KillAt::AfterBothWrites, KillAt::AfterTheFrame),
                         InstantName);

}  // namespace
