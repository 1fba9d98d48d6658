/*
 * Drives the ad proxies and AdsManager through loading, showing, closing and reloading on
 * simulated time, so no test waits for real seconds. A fixture test calls SetUpNetwork first,
 * which builds the network and a proxy whose events feed counts_; Frame and Run then advance
 * clock, network and timer together. Tests of the manager move proxy_ into it and listen to the
 * manager's events instead, and so dispose the manager themselves. The fake proxy is tested
 * without a network and without stepping a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ads/LocalAdNetwork.h"
#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"
#include "game/Core/Timer.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/Ads/FakeAdsProxy.h"
#include "game/Managers/Ads/NetworkAdsProxy.h"

namespace Game::Managers::Ads {
namespace {

struct Counts {
    int rewarded = 0;
    int interstitial = 0;
    int shows = 0;
    void OnRewarded() { ++rewarded; }
    void OnInterstitial() { ++interstitial; }
    void OnShow() { ++shows; }
};

// A game timer and the local network on one virtual clock, stepped frame by frame.
class AdsFixture : public ::testing::Test {
protected:
    void SetUpNetwork(float fill) {
        Engine::Ads::LocalAdNetworkSettings settings;
        settings.FillRate = fill;
        // Equal bounds fix a load at 0.5 s, so a test can work out how many frames it needs; the
        // tests pass fill 0 for loads that fail and 1 for loads that succeed.
        settings.MinLoadSeconds = settings.MaxLoadSeconds = 0.5f;
        settings.InitializeSeconds = 0.1f;
        settings.InterstitialSeconds = 1.0f;
        settings.RewardedSeconds = 2.0f;
        settings.CloseByItself = true;
        network_ = std::make_unique<Engine::Ads::LocalAdNetwork>(settings, 3);
        proxy_ = std::make_unique<NetworkAdsProxy>(timer_, *network_,
                                                   AdUnits{"unit-interstitial", "unit-banner", "unit-rewarded"});
        proxy_->ON_REWARDED_WATCHED.Add({&counts_, &Counts::OnRewarded});
        proxy_->ON_INTERSTITIAL_WATCHED.Add({&counts_, &Counts::OnInterstitial});
        proxy_->ON_INTERSTITIAL_SHOW.Add({&counts_, &Counts::OnShow});
    }
    void TearDown() override {
        // Null once a test has moved the proxy into a manager, which that test then disposes in
        // its own body.
        if (proxy_) proxy_->Dispose();
    }
    // One frame of `seconds`: the network's results, the frame's tick, then the post-tick.
    void Frame(float seconds = 0.1f) {
        // The clock moves before the other steps run. A load queued by the test goes out in
        // LateStep, after this frame's network update, so its 0.5 s start counting with the next
        // frame.
        clock_.Advance(seconds);
        network_->Update(seconds);
        timer_.FrameStep();
        timer_.LateStep();
    }
    void Run(float seconds) {
        // The margin absorbs the rounding error of summing 0.1f: Run(0.6f) makes six frames, with
        // no seventh if the sum lands just under 0.6.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) Frame();
    }

    Engine::Time::VirtualClock clock_{1000};
    Core::Timer timer_{clock_};
    std::unique_ptr<Engine::Ads::LocalAdNetwork> network_;
    std::unique_ptr<NetworkAdsProxy> proxy_;
    Counts counts_;
};

TEST_F(AdsFixture, AFailedLoadIsTriedAgainEveryTwoSeconds) {
    SetUpNetwork(0.0f);
    proxy_->Initialize();
    proxy_->LoadRewarded();
    proxy_->LoadRewarded();  // the unit is the key: one entry
    EXPECT_EQ(proxy_->RewardedReloadTimeMap().size(), 1u);
    Frame();  // the post-tick sends the load
    EXPECT_TRUE(proxy_->RewardedReloadTimeMap().empty()) << "loading: no entry";
    Run(0.6f);  // no fill
    ASSERT_EQ(proxy_->RewardedReloadTimeMap().size(), 1u);
    const float due = proxy_->RewardedReloadTimeMap().begin()->second;
    // The load failed shortly before Run ended, so a little under 2 s remain; the tolerance covers
    // those frames.
    EXPECT_NEAR(due - timer_.Time(), 2.0f - 0.0f, 0.25f);
    // Long enough to pass the due time, but not the further 0.5 s the second load takes, so the
    // map is empty while that load is under way.
    Run(2.0f);
    EXPECT_TRUE(proxy_->RewardedReloadTimeMap().empty()) << "sent again once due";
    Run(0.6f);
    EXPECT_EQ(proxy_->RewardedReloadTimeMap().size(), 1u) << "and due again after the next failure";
    EXPECT_FALSE(proxy_->HasRewarded());
}

TEST_F(AdsFixture, ShowingBeforeALoadWritesNotReadyAndRaisesNothing) {
    SetUpNetwork(1.0f);
    proxy_->Initialize();
    proxy_->LoadInterstitial();
    Frame();
    // The counter also holds warnings from earlier code, so only the difference counts. The
    // interstitial is still loading after one frame and no rewarded ad was requested, which gives
    // one warning each. The run afterwards shows that a refused show is not carried out once the
    // load completes.
    const int warnings = Engine::Core::Log::WarningCount();
    proxy_->ShowInterstitial();
    proxy_->ShowRewarded();
    EXPECT_EQ(Engine::Core::Log::WarningCount(), warnings + 2);
    Run(1.0f);
    EXPECT_EQ(counts_.shows + counts_.interstitial + counts_.rewarded, 0);
}

TEST_F(AdsFixture, AClosedInterstitialIsWatchedOnceAndTheNextOneLoads) {
    SetUpNetwork(1.0f);
    proxy_->Initialize();
    proxy_->LoadInterstitial();
    Run(1.0f);
    ASSERT_TRUE(proxy_->HasInterstitial());
    proxy_->ShowInterstitial();
    EXPECT_EQ(counts_.shows, 1);
    EXPECT_NE(network_->Shown(), nullptr);
    Run(1.5f);  // shown for 1 s, closed by itself
    EXPECT_EQ(network_->Shown(), nullptr);
    EXPECT_EQ(counts_.interstitial, 1);
    Run(3.0f);
    EXPECT_EQ(counts_.interstitial, 1);
    EXPECT_TRUE(proxy_->HasInterstitial()) << "a new one was loaded after the close";
    EXPECT_TRUE(proxy_->InterstitialReloadTimeMap().empty());
}

TEST_F(AdsFixture, NoAdsLoadsTheBannerButNeverShowsItAndStillShowsRewarded) {
    SetUpNetwork(1.0f);
    AdsManager manager;
    Counts heard;
    manager.ON_REWARDED_WATCHED.Add({&heard, &Counts::OnRewarded});
    manager.ON_INTERSTITIAL_WATCHED.Add({&heard, &Counts::OnInterstitial});
    // Taken before the move, because proxy_ is null afterwards; the manager owns the object, so
    // this pointer is used only before Dispose.
    auto* proxy = proxy_.get();
    manager.Initialize(true, std::move(proxy_));
    Run(1.5f);  // initialized, everything loaded
    EXPECT_TRUE(proxy->HasBanner());
    EXPECT_EQ(network_->VisibleBanner(), nullptr);
    manager.ShowBanner();
    manager.ShowInterstitial();
    EXPECT_EQ(network_->VisibleBanner(), nullptr);
    EXPECT_EQ(network_->Shown(), nullptr);
    manager.ShowRewarded();
    ASSERT_NE(network_->Shown(), nullptr);
    Run(3.0f);
    EXPECT_EQ(heard.rewarded, 1);
    EXPECT_EQ(heard.interstitial, 0);
    EXPECT_EQ(manager.RewardedWatched(), 1);
    manager.Dispose();
}

TEST_F(AdsFixture, SetNoAdsHidesAShownBannerForGood) {
    SetUpNetwork(1.0f);
    AdsManager manager;
    manager.Initialize(false, std::move(proxy_));
    Run(1.5f);
    EXPECT_NE(network_->VisibleBanner(), nullptr) << "shown once the network is ready";
    manager.SetNoAds();
    EXPECT_EQ(network_->VisibleBanner(), nullptr);
    manager.ShowBanner();
    EXPECT_EQ(network_->VisibleBanner(), nullptr);
    manager.Dispose();
}

TEST(FakeAdsProxyTest, EveryAdIsWatchedAtOnceAndNothingLoads) {
    Engine::Time::VirtualClock clock;
    Core::Timer timer(clock);
    AdsManager manager;
    Counts heard;
    manager.ON_REWARDED_WATCHED.Add({&heard, &Counts::OnRewarded});
    manager.ON_INTERSTITIAL_WATCHED.Add({&heard, &Counts::OnInterstitial});
    manager.Initialize(false, std::make_unique<FakeAdsProxy>(timer));
    manager.ShowRewarded();
    EXPECT_EQ(heard.rewarded, 1) << "at once, inside the call";
    manager.ShowInterstitial();
    EXPECT_EQ(heard.interstitial, 1);
    EXPECT_EQ(manager.ProviderName(), "fake");
    manager.Dispose();
}

}  // namespace
}  // namespace Game::Managers::Ads
