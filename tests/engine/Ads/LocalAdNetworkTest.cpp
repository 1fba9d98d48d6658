/*
 * Runs LocalAdNetwork on time fed in by hand, so loading, showing and closing ads can be checked
 * without waiting. The helpers share one path: Settings fixes the delays, LoadNow carries a load
 * through to its answer, Events subscribes to the ad's signals, and Advance moves the network on.
 * The order matters: an ad is loaded, then watched, then shown, and its events arrive only in the
 * Updates after that. The last test leaves the network out and checks how settings are read from
 * JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ads/LocalAdNetwork.h"
#include "engine/Scene/SceneLoadError.h"

namespace Engine::Ads {
namespace {

// Equal minimum and maximum load times take chance out of the delay: an answer is due after
// exactly one second, whatever the seed. Only the fill is left to the random numbers, and a rate
// of 0 or 1 settles that as well.
LocalAdNetworkSettings Settings(float fill) {
    LocalAdNetworkSettings settings;
    settings.FillRate = fill;
    settings.MinLoadSeconds = 1.0f;
    settings.MaxLoadSeconds = 1.0f;
    settings.InterstitialSeconds = 2.0f;
    settings.RewardedSeconds = 3.0f;
    settings.CloseByItself = true;
    return settings;
}

// Records the ad's events as words, in order.
struct Events {
    std::vector<std::string> heard;
    void Opened() { heard.push_back("opened"); }
    void Impression() { heard.push_back("impression"); }
    void Closed() { heard.push_back("closed"); }
    void Failed(std::string error) { heard.push_back("failed: " + error); }
    // The ad's signals keep the address of this object and nothing here unsubscribes, so an Events
    // must stay in place for as long as the ad may still raise something.
    void Watch(FullScreenAd& ad) {
        ad.ON_OPENED.Add({this, &Events::Opened});
        ad.ON_IMPRESSION.Add({this, &Events::Impression});
        ad.ON_CLOSED.Add({this, &Events::Closed});
        ad.ON_FAILED_TO_OPEN.Add({this, &Events::Failed});
    }
};

void Advance(LocalAdNetwork& network, float seconds, float step = 0.25f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) network.Update(step);
}

// Returns null when the network had no fill, with the reason in error if the caller asked for it.
// The callback writes to locals of this function, so the network's load delay must be no longer
// than the one second advanced here.
std::unique_ptr<FullScreenAd> LoadNow(LocalAdNetwork& network, AdFormat format, std::string* error = nullptr) {
    std::unique_ptr<FullScreenAd> loaded;
    bool answered = false;
    network.Load(format, "unit-1", [&](std::unique_ptr<FullScreenAd> ad, const std::string& text) {
        answered = true;
        loaded = std::move(ad);
        if (error) *error = text;
    });
    network.Update(0.0f);
    EXPECT_FALSE(answered) << "a load answers from a later Update, after its delay";
    Advance(network, 1.0f);
    EXPECT_TRUE(answered);
    return loaded;
}

TEST(LocalAdNetworkTest, LoadsFillByTheRateAndAnswerAfterTheirDelay) {
    LocalAdNetwork full(Settings(1.0f), 1);
    EXPECT_NE(LoadNow(full, AdFormat::Rewarded), nullptr);

    LocalAdNetwork empty(Settings(0.0f), 1);
    std::string error;
    EXPECT_EQ(LoadNow(empty, AdFormat::Interstitial, &error), nullptr);
    EXPECT_EQ(error, "No fill.");

    // About the rate, and the same outcomes for the same seed.
    auto outcomes = [](std::uint64_t seed) {
        // One network serves all 200 loads, so its random sequence runs on from load to load. A
        // network made anew for each load would repeat the first outcome 200 times.
        LocalAdNetwork network(Settings(0.5f), seed);
        std::string filled;
        for (int i = 0; i < 200; ++i) filled += LoadNow(network, AdFormat::Rewarded) ? '1' : '0';
        return filled;
    };
    const std::string first = outcomes(7);
    EXPECT_EQ(first, outcomes(7));
    // At a rate of 0.5, 100 of the 200 loads should fill. The bounds lie 30 away on either side,
    // more than four standard deviations of about 7, and the fixed seed gives the same count on
    // every run.
    const auto fills = std::count(first.begin(), first.end(), '1');
    EXPECT_GT(fills, 70);
    EXPECT_LT(fills, 130);
}

TEST(LocalAdNetworkTest, AShownRewardedAdPaysAtItsEndThenClosesOnce) {
    LocalAdNetwork network(Settings(1.0f), 1);
    auto ad = LoadNow(network, AdFormat::Rewarded);
    ASSERT_TRUE(ad && ad->CanShow());
    Events events;
    events.Watch(*ad);
    int rewards = 0;
    ad->Show([&](double amount, const std::string& type) {
        ++rewards;
        EXPECT_EQ(amount, 1.0);
        EXPECT_EQ(type, "coins");
    });
    EXPECT_TRUE(events.heard.empty()) << "events come from Update, not from inside Show";
    ASSERT_NE(network.Shown(), nullptr);
    EXPECT_FALSE(ad->CanShow());
    EXPECT_FALSE(network.CloseShown()) << "not closable before its seconds are over";

    // The ad runs for 3 seconds. Eleven steps stop at 2.75, just before the reward is due; the
    // next two pass 3.0 and reach 3.25. The closing event is looked for only a second later, so
    // the test does not tie it to the Update that pays.
    Advance(network, 2.75f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"opened", "impression"}));
    Advance(network, 0.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(network.Shown(), nullptr);
    Advance(network, 1.0f);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"opened", "impression", "closed"}));

    // Showing it again does not throw: the refusal comes as an event from the next Update, and the
    // reward count stays at 1.
    ad->Show(nullptr);  // shown once only
    network.Update(0.0f);
    EXPECT_EQ(events.heard.back(), "failed: The ad was already shown.");
    EXPECT_EQ(rewards, 1);
}

TEST(LocalAdNetworkTest, InTheWindowThePlayerClosesTheAdOnceItMay) {
    auto settings = Settings(1.0f);
    settings.CloseByItself = false;
    LocalAdNetwork network(settings, 1);
    auto ad = LoadNow(network, AdFormat::Interstitial);
    Events events;
    events.Watch(*ad);
    ad->Show(nullptr);
    // Well past the 2 seconds of an interstitial, so the ad may be closed by now and is still
    // there only because CloseByItself is off.
    Advance(network, 5.0f);
    ASSERT_NE(network.Shown(), nullptr) << "stays until closed";
    EXPECT_TRUE(network.Shown()->Closable());
    EXPECT_TRUE(network.CloseShown());
    // The first call has emptied the screen, so there is nothing left to close, and the event
    // below is still heard just once.
    EXPECT_FALSE(network.CloseShown());
    network.Update(0.0f);
    EXPECT_EQ(std::count(events.heard.begin(), events.heard.end(), "closed"), 1);
}

TEST(LocalAdNetworkTest, ADestroyedAdLeavesTheScreenWithoutEvents) {
    LocalAdNetwork network(Settings(1.0f), 1);
    auto ad = LoadNow(network, AdFormat::Interstitial);
    Events events;
    events.Watch(*ad);
    ad->Show(nullptr);
    // No Update has run since Show, so even "opened" is still to come; Destroy has to drop that
    // too, not only the later events.
    ad->Destroy();
    EXPECT_EQ(network.Shown(), nullptr);
    Advance(network, 3.0f);
    EXPECT_TRUE(events.heard.empty());
    ad.reset();  // the handle outliving Destroy is fine
}

TEST(LocalAdNetworkTest, ABannerShowsOnlyWhenLoadedAndShown) {
    LocalAdNetwork network(Settings(1.0f), 1);
    auto banner = network.CreateBanner("banner-1");
    // Show before Load is remembered: once the load has filled, the banner appears without a
    // second Show.
    banner->Show();
    EXPECT_EQ(network.VisibleBanner(), nullptr) << "nothing loaded yet";
    banner->Load();
    Advance(network, 1.0f);
    EXPECT_NE(network.VisibleBanner(), nullptr);
    banner->Hide();
    EXPECT_EQ(network.VisibleBanner(), nullptr);
    banner->Show();
    banner->Destroy();
    // A second Destroy must do no harm, since an owner may call it without knowing of the first.
    banner->Destroy();
    EXPECT_EQ(network.VisibleBanner(), nullptr);
    Advance(network, 60.0f);  // no refresh of a destroyed banner
    EXPECT_EQ(network.VisibleBanner(), nullptr);
}

TEST(LocalAdNetworkTest, SettingsNameTheFieldOfABadValue) {
    const struct {
        nlohmann::json json;
        const char* field;
    } cases[] = {
        {{{"FillRate", 1.5}}, "FillRate"},
        {{{"FillRate", "high"}}, "FillRate"},
        {{{"MinLoadSeconds", 3}, {"MaxLoadSeconds", 1}}, "MaxLoadSeconds"},
        {{{"RewardedSeconds", -1}}, "RewardedSeconds"},
        {{{"HouseAds", {{{"Colour", {1, 0}}}}}}, "Colour"},
    };
    // Each case must throw, and the error must name both the field and the file passed in. With a
    // minimum of 3 and a maximum of 1 the maximum is blamed, and a bad value inside a house ad is
    // reported under its own name, "Colour", not under "HouseAds".
    for (const auto& c : cases) {
        try {
            LocalAdNetworkSettings::FromJson(c.json, "AdsSettings.json");
            ADD_FAILURE() << c.json.dump() << " was accepted";
        } catch (const Scene::SceneLoadError& error) {
            EXPECT_EQ(error.Field(), c.field) << error.what();
            EXPECT_EQ(error.File(), "AdsSettings.json");
        }
    }
    // Fields left out of the JSON are no error: neither the load times nor the rest of the house
    // ad is given here.
    const auto read = LocalAdNetworkSettings::FromJson({{"FillRate", 0.25}, {"HouseAds", {{{"Title", "A"}}}}}, "f");
    EXPECT_FLOAT_EQ(read.FillRate, 0.25f);
    ASSERT_EQ(read.HouseAds.size(), 1u);
    EXPECT_EQ(read.HouseAds[0].Title, "A");
}

}  // namespace
}  // namespace Engine::Ads
