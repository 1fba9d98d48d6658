/*
 * Checks how a wallet adds, takes and collects money, using a game model backed by a real store
 * file in a temporary folder. The fixture opens the store, then builds the model on it and the
 * wallet on the model, and listens to the wallet's change event. A test can therefore compare the
 * returned amount, the balance in memory, the reported change and the balance loaded again from
 * the store. Cash starts at 100 from the config's default.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Store/KeyValueStore.h"
#include "game/Config/GameConfig.h"
#include <memory>
#include "game/Domain/GameModel.h"
#include "game/Domain/Wallet.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Domain {
namespace {

namespace fs = std::filesystem;
// The most a save holds: money stops there.
constexpr std::int64_t kMax = GameModel::kMaxSavedCash;

// The smallest entity that can hold cash. Its ID is the key under which the tests read the saved
// pile back.
struct Pile : Level::Core::EntityModel {
    Pile() : EntityModel("Hotel1Room1", 0, Domain::EntityType::Room) {}
};

struct Heard {
    std::vector<std::pair<std::int64_t, CashReason>> changes;
    void OnChanged(std::int64_t delta, CashReason reason) { changes.emplace_back(delta, reason); }
};

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the number keeps rising across the tests of one process. Together with the
        // process id it gives each test its own folder, even when test processes run side by side.
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("bellhop-wallet-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        store_.Open(folder_ / "store.sqlite");
        config_ = Config::GameConfig::FromJson({{"DefaultCash", 100}, {"DefaultHotel", 1}}, "test");
        model_ = std::make_unique<GameModel>(GameModel::Load(config_, store_));
        wallet_ = std::make_unique<Wallet>(*model_);
        wallet_->ON_CHANGED.Add({&heard_, &Heard::OnChanged});
    }
    void TearDown() override {
        // The store is closed first so that its file is no longer open when the folder is deleted.
        store_.Close();
        fs::remove_all(folder_);
    }
    // Loads a second model from the store, so it sees what was written and not what model_ merely
    // holds in memory.
    std::int64_t SavedCash() { return GameModel::Load(config_, store_).Cash; }

    fs::path folder_;
    Engine::Store::KeyValueStore store_;
    Config::GameConfig config_;
    // Members are destroyed in reverse order, so the wallet goes before the model it refers to.
    std::unique_ptr<GameModel> model_;
    std::unique_ptr<Wallet> wallet_;
    Heard heard_;
};

TEST_F(WalletTest, AddAndTakeSaturateSaveAndNameTheReason) {
    struct Case {
        const char* name;
        std::int64_t start;
        bool add;
        std::int64_t amount;
        std::int64_t applied;
        std::int64_t end;
    };
    const Case cases[] = {
        {"add", 100, true, 50, 50, 150},
        {"add stops at the largest amount", kMax - 5, true, 10, 5, kMax},
        {"add to a full wallet changes nothing", kMax, true, 1, 0, kMax},
        {"take part", 100, false, 10, 10, 90},
        {"take more than held takes what is held", 7, false, 10, 7, 0},
        {"take from a wallet below zero takes nothing", -3, false, 10, 0, -3},
        {"take from the smallest amount takes nothing", std::numeric_limits<std::int64_t>::min(), false, 10, 0,
         std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model_->Cash = c.start;
        // Saving puts the store at the case's start too; otherwise a case that moves nothing could
        // read back the balance of the case before.
        model_->Save();
        heard_.changes.clear();
        const CashReason reason = c.add ? CashReason::ShopReward : CashReason::Payment;
        const std::int64_t applied = c.add ? wallet_->Add(c.amount, reason) : wallet_->Take(c.amount, reason);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(wallet_->Cash(), c.end);
        // A wallet below 0 (an old or edited save) reads back as 0.
        EXPECT_EQ(SavedCash(), std::max<std::int64_t>(c.end, 0));
        if (c.applied == 0) {
            EXPECT_TRUE(heard_.changes.empty());
        } else {
            ASSERT_EQ(heard_.changes.size(), 1u);
            // The event carries a sign while the return value does not: taking 10 from 7 returns 7
            // and reports -7.
            EXPECT_EQ(heard_.changes[0].first, c.add ? c.applied : -c.applied);
            EXPECT_EQ(heard_.changes[0].second, reason);
        }
    }
}

TEST_F(WalletTest, NegativeAmountsAreRefusedWithNothingChanged) {
    EXPECT_THROW(wallet_->Add(-1, CashReason::DeveloperPanel), std::invalid_argument);
    EXPECT_THROW(wallet_->Take(-1, CashReason::Payment), std::invalid_argument);
    EXPECT_EQ(wallet_->Cash(), 100);
    EXPECT_TRUE(heard_.changes.empty());
}

TEST_F(WalletTest, FeesFillAPileThatIsCollectedWholeAndSavedEmpty) {
    Pile pile;
    EXPECT_EQ(wallet_->AddFee(pile, 30), 30);
    EXPECT_EQ(wallet_->AddFee(pile, -5), 0);  // a misconfigured fee takes nothing out
    EXPECT_EQ(model_->LoadPlaceCash(pile.ID), 30);

    pile.Cash = kMax - 1;
    EXPECT_EQ(wallet_->AddFee(pile, 10), 1);
    EXPECT_EQ(model_->LoadPlaceCash(pile.ID), kMax);

    // Set in memory only, while the store still holds kMax for this pile. The collection must go
    // by the pile's own 40 and then overwrite the saved amount with 0.
    pile.Cash = 40;
    EXPECT_EQ(wallet_->CollectPile(pile), 40);
    EXPECT_EQ(pile.Cash, 0);
    EXPECT_EQ(model_->LoadPlaceCash(pile.ID), 0);
    EXPECT_EQ(SavedCash(), 140);
    // The three AddFee calls raised no wallet event, because a fee stays in the pile until it is
    // collected.
    ASSERT_EQ(heard_.changes.size(), 1u);
    EXPECT_EQ(heard_.changes[0], std::make_pair(std::int64_t{40}, CashReason::PileCollected));
    EXPECT_EQ(wallet_->CollectPile(pile), 0);  // an empty pile changes nothing
    EXPECT_EQ(heard_.changes.size(), 1u);
}

}  // namespace
}  // namespace Game::Domain
