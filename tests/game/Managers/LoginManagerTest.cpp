/*
 * Replays starts of the game against a throwaway store on disk and checks how the login count and
 * its reference date move. Launch builds the clock, context, injector and manager anew, so only
 * the stored login_date and login_days carry over from one start to the next. Days and Date then
 * read the outcome back from that store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/Store/KeyValueStore.h"
#include "engine/Time/LocalDateTime.h"
#include "engine/Time/WallClock.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Domain/GameModel.h"
#include "game/Managers/LoginManager.h"

namespace Game::Managers {
namespace {

using Engine::Time::LocalDateTime;
using namespace std::chrono_literals;

class LoginManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bellhop-login-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
        store_.Open(folder_ / "store.sqlite");
    }
    void TearDown() override {
        store_.Close();
        std::filesystem::remove_all(folder_);
    }

    // One start of the game at `now`.
    void Launch(const LocalDateTime& now) {
        // Declared before the context and the manager, so it is destroyed after them; the context
        // is given only its address.
        Engine::Time::WallClock clock(now.ToInstant());
        Core::Inject::Context context;
        Core::Inject::Injector injector(context);
        context.Install(&clock);
        LoginManager manager;
        injector.Inject(&manager);
        Domain::GameModel model(store_);
        manager.Initialize(model);
    }
    // Reads through a new model, so the answer comes from the store and not from the model Launch
    // used.
    int Days() { return Domain::GameModel(store_).LoadLoginDays(); }
    std::string Date() { return store_.GetString("login_date"); }

    std::filesystem::path folder_;
    Engine::Store::KeyValueStore store_;
};

const LocalDateTime kFirst = LocalDateTime::Of(2027, 1, 5, 9, 0);

// Steps build on one another. From 24 hours the count rises by one, from 48 hours it restarts at
// 1, and below 24 hours neither count nor date changes. The fourth launch is 40 hours after kFirst
// but only 10 after the moved reference, so it stays at 2.
TEST_F(LoginManagerTest, CountsTwentyFourHourPeriodsSinceTheLastCountedLogin) {
    const struct {
        const char* what;
        std::chrono::seconds after;  // since the reference
        int days;
        bool referenceMoves;
    } steps[] = {
        {"the same day", 10h, 1, false},    {"just under a day", 23h + 59min, 1, false},
        {"30 hours later", 30h, 2, true},   {"10 hours after that", 10h, 2, false},
        {"a day and a bit", 24h, 3, true},  {"two days later", 48h, 1, true},
        {"a week later", 24h * 7, 1, true},
    };
    Launch(kFirst);
    ASSERT_EQ(Date(), "2027-01-05T09:00:00");
    EXPECT_EQ(Days(), 1);
    EXPECT_FALSE(store_.HasKey("login_days"));  // a missing count reads as 1

    LocalDateTime reference = kFirst;
    for (const auto& step : steps) {
        const LocalDateTime now = reference + step.after;
        Launch(now);
        EXPECT_EQ(Days(), step.days) << step.what;
        if (step.referenceMoves) reference = now;
        EXPECT_EQ(Date(), reference.ToText()) << step.what;
    }
}

TEST_F(LoginManagerTest, AReferenceInTheFutureMovesToNowAndKeepsTheCount) {
    Launch(kFirst);
    Launch(kFirst + 25h);
    ASSERT_EQ(Days(), 2);
    // The clock was set back by a year: nothing is counted, and the days count from now.
    const LocalDateTime earlier = kFirst - std::chrono::seconds(24h * 365);
    Launch(earlier);
    EXPECT_EQ(Days(), 2);
    EXPECT_EQ(Date(), earlier.ToText());
    // This is still long before the old reference, so the count can reach 3 only if the date
    // really moved back.
    Launch(earlier + 26h);
    EXPECT_EQ(Days(), 3);
}

TEST_F(LoginManagerTest, AMissingEmptyOrUnreadableDateStartsFromNowAndKeepsTheCount) {
    // The last value has the right shape but names a day that does not exist, so it must be
    // refused like plain text.
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("Tuesday"),
          std::optional<std::string>("2027-02-30T09:00:00")}) {
        // Clears the date left by the previous round, without which the case with no stored date
        // would not be tested.
        store_.DeleteAll();
        store_.SetInt("login_days", 4);
        if (stored) store_.SetString("login_date", *stored);
        Launch(kFirst);
        EXPECT_EQ(Days(), 4) << stored.value_or("(none)");
        EXPECT_EQ(Date(), kFirst.ToText()) << stored.value_or("(none)");
        // A second launch shows that the replacement date is usable: 25 hours later the count goes
        // from 4 to 5.
        Launch(kFirst + 25h);
        EXPECT_EQ(Days(), 5) << stored.value_or("(none)");
    }
}

}  // namespace
}  // namespace Game::Managers
