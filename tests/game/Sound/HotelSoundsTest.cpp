/*
 * Checks which sounds hotel events cause and how often, with a clock that moves only when the test
 * advances it, and that the sound switch survives a restart. GameManager events pass through an
 * attached HotelSounds into the AudioService, whose play counts are then read. The switch is kept
 * in the store and read back by GameSounds::Install.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/Audio/AudioService.h"
#include "engine/Store/KeyValueStore.h"
#include "engine/Time/Clock.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/SoundSwitch.h"
#include "game/Managers/GameManager.h"
#include "game/Sound/GameSounds.h"
#include "game/Sound/HotelSounds.h"

namespace Game::Sound {
namespace {

namespace fs = std::filesystem;

class HotelSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("bellhop-sounds-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        store_.Open(folder_ / "store.sqlite");
        config_ = Config::GameConfig::FromJson({{"DefaultCash", 250}, {"DefaultHotel", 1}}, "test");
        manager_ = std::make_unique<Managers::GameManager>(config_, store_);
        // Install reads the saved switch, so the store must already be open.
        GameSounds::Install(audio_, store_);
    }
    void TearDown() override {
        // The manager was built on the store, so it goes before the store is closed and its file
        // deleted.
        manager_.reset();
        store_.Close();
        fs::remove_all(folder_);
    }
    // A sound that was never played has no entry, which counts as 0.
    int Played(std::string_view name) const {
        auto it = audio_.Played().find(name);
        return it == audio_.Played().end() ? 0 : it->second;
    }

    fs::path folder_;
    Engine::Store::KeyValueStore store_;
    Config::GameConfig config_;
    std::unique_ptr<Managers::GameManager> manager_;
    Engine::Audio::AudioService audio_;
    Engine::Time::VirtualClock clock_{1000};
};

TEST_F(HotelSoundsTest, PaymentStepsEveryFrameTickAtMostEvery80MsAndEventsPlayTheirSounds) {
    HotelSounds sounds(audio_, clock_);
    sounds.Attach(*manager_, nullptr);
    for (int frame = 0; frame < 60; ++frame) {
        manager_->FireFlyToRemoveCash(glm::vec3(0.0f));
        clock_.Advance(1.0 / 60.0);
    }
    // A frame lasts 16.7 ms, so four frames make 66.7 ms, too soon, and five make 83.3 ms. Ticks
    // fall on frames 0, 5, 10 and so on up to 55, which is 12 in 60.
    EXPECT_EQ(Played(GameSounds::Payment), 12) << "one tick every fifth frame";
    manager_->FireEntityPurchased(nullptr);
    manager_->FireEntityUpgraded(nullptr);
    manager_->FireLevelChanged(2);
    // A purchase and an upgrade share one sound, hence two plays.
    EXPECT_EQ(Played(GameSounds::Purchase), 2);
    EXPECT_EQ(Played(GameSounds::LevelUp), 1);

    // Let go of the hotel, nothing more is heard from it.
    sounds.Detach();
    manager_->FireLevelChanged(3);
    EXPECT_EQ(Played(GameSounds::LevelUp), 1);
}

TEST_F(HotelSoundsTest, TheSoundSwitchIsSavedAndAppliedAtTheNextStart) {
    EXPECT_TRUE(audio_.IsEnabled()) << "a new save plays sound";
    for (std::string_view name : {GameSounds::Cash, GameSounds::Payment, GameSounds::Purchase, GameSounds::LevelUp,
                                  GameSounds::AdReward, GameSounds::Button, GameSounds::Approve})
        EXPECT_TRUE(audio_.HasClip(name)) << name;

    Domain::SoundSwitch::SetSoundOn(audio_, store_, false);
    EXPECT_EQ(audio_.EffectiveVolume(), 0.0f);
    // Reopening the file and using a new AudioService leaves the store as the only place the
    // setting can come from.
    store_.Close();
    store_.Open(folder_ / "store.sqlite");
    Engine::Audio::AudioService next;
    GameSounds::Install(next, store_);
    EXPECT_FALSE(next.IsEnabled());
}

}  // namespace
}  // namespace Game::Sound
