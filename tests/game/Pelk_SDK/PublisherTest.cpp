// The publisher's components on the shipped entry scene: its ad manager on the local ad network
// (every load fills) and its admin menu.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../UI/Hud/HudGame.h"
#include "engine/Ads/AdNetwork.h"
#include "engine/Audio/AudioService.h"
#include "engine/Core/Log.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Key.h"
#include "engine/UI/Text.h"
#include "game/Core/Timer.h"
#include "game/Pelk_SDK/Script/AdminMenuControl.h"
#include "game/Pelk_SDK/Script/Pelk_AdmobManager.h"
#include "game/Pelk_SDK/Script/PublisherSettings.h"

namespace Pelk_SDK::Script {
namespace {

// Each test calls Start itself, so it can first change the saved values, the number of hotels or
// the settings files that the launch will read.
class PublisherTest : public Game::Testing::HudGame {
protected:
    void SetUp() override {
        // The base set-up comes first because the files below are written under its root_. Each
        // stream is a temporary that closes at the end of its statement, so the text is on disk
        // before any Start.
        HudGame::SetUp();
        // Every unit has a different id, so an id alone tells which field it came from and whether
        // the production or the test set was chosen.
        std::ofstream(root_ / "assets" / "PublisherSettings.json") << R"({
  "Units": { "FixedBanner": "prod-banner", "AdaptiveBanner": "prod-adaptive", "Interstitial": "prod-interstitial",
             "Rewarded": "prod-rewarded", "FixedBannerTest": "test-banner", "AdaptiveBannerTest": "test-adaptive",
             "InterstitialTest": "test-interstitial", "RewardedTest": "test-rewarded" },
  "AccessCode": "2468"
})";
        std::ofstream(root_ / "assets" / "AdsSettings.json") << R"({ "LocalNetwork": { "FillRate": 1.0 } })";
    }

    Pelk_AdmobManager& Admob() { return At<Pelk_AdmobManager>("Publisher"); }
    AdminMenuControl& Menu() { return At<AdminMenuControl>("Game/Canvas/AdminMenu"); }
    Engine::UI::InputField& Field() { return At<Engine::UI::InputField>("Game/Canvas/AdminMenu/Panel/Card/Input"); }
    std::string Message() { return At<Engine::UI::Text>("Game/Canvas/AdminMenu/Panel/Card/Message").GetText(); }
    Engine::Scene::GameObject& ShopButton() { return Object("Game/Canvas/ShopHud/Card/PublisherButton"); }
    float GameTimeScale() { return Context().Get<Game::Core::Timer>().TimeScale(); }
    // The key stays down for one whole frame, so code that looks at the input once a frame sees
    // it. No frame is run after the release.
    void Press(int key) {
        runtime_->GetInput().KeyDown(key);
        RunFrames(1);
        runtime_->GetInput().KeyUp(key);
    }
    // The button's event is invoked directly and no frame is run, so the checks that follow see
    // what the handler did at once.
    void Submit(const std::string& code) {
        Field().SetText(code);
        At<Engine::UI::Button>("Game/Canvas/AdminMenu/Panel/Card/SubmitButton").onClick.Invoke();
    }
};

TEST_F(PublisherTest, TheUnitsAreTheProductionOnesUnlessTheTestModeIsOn) {
    Start();
    EXPECT_EQ(Admob().FixedBannerID(), "prod-banner");
    EXPECT_EQ(Admob().RewardedID(), "prod-rewarded");
    // The first run is ended before the saved value changes, so PelkMode 1 is met at a fresh
    // launch.
    runtime_.reset();

    savedInts_ = {{"PelkMode", 1}};
    Start();
    EXPECT_EQ(Admob().FixedBannerID(), "test-banner");
    EXPECT_EQ(Admob().AdaptiveBannerID(), "test-adaptive");
    EXPECT_EQ(Admob().InterstitialID(), "test-interstitial");
    EXPECT_EQ(Admob().RewardedID(), "test-rewarded");
}

TEST_F(PublisherTest, ASecondPublisherObjectRemovesItselfAndHotelChangesKeepTheFirst) {
    hotelsInBuild_ = 2;
    Start();
    Pelk_AdmobManager* first = Pelk_AdmobManager::instance;
    ASSERT_EQ(first, &Admob());
    Engine::Scene::GameObject& copy =
        runtime_->GetWorld().Instantiate(Object("Publisher"), *Object("Publisher").GetScene());
    // The copy is destroyed during the next frame, so only its address is kept. It is used as a
    // key for IsLive and not dereferenced.
    const Engine::Scene::GameObject* copyAddress = &copy;
    RunFrames(1);
    EXPECT_EQ(Pelk_AdmobManager::instance, first);
    EXPECT_FALSE(runtime_->GetInput().IsLive(copyAddress));
    // The new hotel is saved before the change. Finding the same pointer afterwards shows that the
    // manager outlives the hotel it was started with.
    Model().Hotel = 2;
    Model().Save();
    ChangeHotel();
    ASSERT_NE(PlayState(), nullptr);
    EXPECT_EQ(Pelk_AdmobManager::instance, first);
}

TEST_F(PublisherTest, ItsRewardedAdPays1500AndTheBannerComesBackThreeAndAHalfSecondsLater) {
    Start(1, 0, 200);
    EXPECT_TRUE(Stored().JoystickVisibility);  // switched on at every launch
    EXPECT_FALSE(ShopButton().ActiveSelf());
    RunSeconds(8.0f);  // start-up delay, the network's start, the load delay and the load
    ASSERT_TRUE(Admob().HasRewarded());
    EXPECT_TRUE(Admob().HasInterstitial());
    EXPECT_TRUE(ShopButton().ActiveSelf());

    At<Engine::UI::Button>("Game/Canvas/ShopHud/Card/PublisherButton").onClick.Invoke();
    Engine::Ads::AdNetwork& network = runtime_->GetAdNetwork();
    ASSERT_NE(network.Shown(), nullptr);
    EXPECT_EQ(runtime_->GetAudio().Volume(), 0.0f);  // muted while it shows
    // Cash is read after the ad has opened and before its time has run, so the difference below is
    // the reward alone.
    const std::int64_t before = Model().Cash;
    // The length is read while the ad is still shown; two frames after its end Shown() is null.
    RunSeconds(network.Shown()->Seconds);
    EXPECT_EQ(Model().Cash, before + 1500);
    EXPECT_EQ(Stored().Cash, before + 1500);
    // A start with 200 and a reward of 1500 give 1700, which the pill shortens to 1.7k.
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/GamePlayHud/CashPill/CashText").GetText(), "1.7k");
    RunFrames(2);
    EXPECT_EQ(network.Shown(), nullptr);
    EXPECT_EQ(runtime_->GetAudio().Volume(), 1.0f);
    EXPECT_FALSE(Admob().HasBanner());
    // These two steps bracket the delay: 3.3 seconds is still short of 3.5, and 3.3 + 0.3 = 3.6 is
    // past it. The two frames run before them add too little to change either result.
    RunSeconds(3.3f);
    EXPECT_FALSE(Admob().HasBanner());
    RunSeconds(0.3f);
    EXPECT_TRUE(Admob().HasBanner());
    RunSeconds(3.0f);  // its load
    EXPECT_NE(network.VisibleBanner(), nullptr);
    EXPECT_EQ(Model().Cash, before + 1500);  // paid once
}

TEST_F(PublisherTest, YOpensTheMenuAWrongCodeKeepsItAndTheRightOneApprovesThenRestarts) {
    Start();
    EXPECT_FALSE(Menu().IsOpen());
    Press(Engine::UI::Key::Y);
    ASSERT_TRUE(Menu().IsOpen());
    // The game's timer and the runtime keep separate time scales. The menu has to stop both, and
    // the restart has to set both back to 1.
    EXPECT_EQ(GameTimeScale(), 0.0f);
    EXPECT_EQ(runtime_->TimeScale(), 0.0f);

    // The three cases are a different code of the same length, no code at all, and the right code
    // with one digit too many, which a comparison of only the beginning would accept.
    for (const char* wrong : {"1234", "", "24680"}) {
        Submit(wrong);
        EXPECT_EQ(Message(), "WRONG") << wrong;
        EXPECT_TRUE(Menu().IsOpen());
        EXPECT_EQ(GameTimeScale(), 0.0f);
        EXPECT_FALSE(runtime_->GetStore().HasKey("PelkMode"));
    }
    // The last code tried, 24680, is still in the field, so its five characters show as five
    // asterisks.
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/AdminMenu/Panel/Card/Input/Text").GetText(), "*****");

    // A clip that has not been played has no entry in the map, and at() would throw for it, so the
    // starting count falls back to 0.
    const int approveSounds = runtime_->GetAudio().Played().count("approve")
                                  ? runtime_->GetAudio().Played().at("approve") : 0;
    Submit("2468");
    EXPECT_EQ(Message(), "Approved");
    EXPECT_EQ(runtime_->GetStore().GetInt("PelkMode"), 1);
    EXPECT_EQ(runtime_->GetAudio().Played().at("approve"), approveSounds + 1);

    // The entry object's address marks the current run. Once a code is approved, the same button
    // restarts the game instead of checking the field, so an empty text will do. The loop allows
    // up to ten frames for a new entry object and its play state to appear.
    Game::GameStartBehaviour* before = &Entry();
    Submit("");
    for (int i = 0; i < 10 && (&Entry() == before || !PlayState()); ++i) RunFrames(1);
    ASSERT_NE(&Entry(), before);  // the game started over
    ASSERT_NE(PlayState(), nullptr);
    EXPECT_EQ(GameTimeScale(), 1.0f);
    EXPECT_EQ(runtime_->TimeScale(), 1.0f);
    EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(PublisherTest, FourFingersHeldTwoSecondsInAllOpenTheMenu) {
    Start();
    // Puts four fingers down side by side, keeps them there for the given time, lifts them and
    // runs one more frame so that the release is seen.
    auto hold = [&](float seconds) {
        for (int id = 1; id <= 4; ++id) runtime_->GetInput().PointerDown(id, {100.0f + 60.0f * id, 300.0f});
        RunSeconds(seconds);
        for (int id = 1; id <= 4; ++id) runtime_->GetInput().PointerUp(id, {100.0f + 60.0f * id, 300.0f});
        RunFrames(1);
    };
    // Three fingers count for nothing.
    for (int id = 1; id <= 3; ++id) runtime_->GetInput().PointerDown(id, {100.0f + 60.0f * id, 300.0f});
    RunSeconds(3.0f);
    for (int id = 1; id <= 3; ++id) runtime_->GetInput().PointerUp(id, {100.0f + 60.0f * id, 300.0f});
    RunFrames(1);
    EXPECT_FALSE(Menu().IsOpen());
    hold(1.5f);
    EXPECT_FALSE(Menu().IsOpen());
    // Lifting the fingers does not clear the time already held: 1.5 + 0.5 = 2.0 seconds over two
    // touches reaches the limit.
    hold(0.5f);
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(GameTimeScale(), 0.0f);

    // Closed without a code, play goes on; the hold is never reset, so four fingers open it at once.
    At<Engine::UI::Button>("Game/Canvas/AdminMenu/Panel/Card/CloseButton").onClick.Invoke();
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(GameTimeScale(), 1.0f);
    hold(0.0f);
    EXPECT_TRUE(Menu().IsOpen());
}

TEST(PublisherSettingsTest, ReadsTheUnitsAndTheCodeAndNamesAFieldThatIsNotText) {
    const auto settings = PublisherSettings::FromJson(
        nlohmann::json::parse(R"({"Units": {"Rewarded": "r", "InterstitialTest": "it"}, "AccessCode": "9"})"), "P.json");
    EXPECT_EQ(settings.Rewarded, "r");
    EXPECT_EQ(settings.InterstitialTest, "it");
    EXPECT_EQ(settings.FixedBanner, "");  // missing: that ad is off
    EXPECT_EQ(settings.AccessCode, "9");
    try {
        // Both values are numbers, but only FixedBanner is a known field. The message has to
        // contain that full name, so a complaint about the unknown Banner would not pass.
        PublisherSettings::FromJson(nlohmann::json::parse(R"({"Units": {"Banner": 1, "FixedBanner": 5}})"), "P.json");
        FAIL() << "a number was taken for a unit";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("P.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("FixedBanner"), std::string::npos) << error.what();
    }
}

TEST_F(PublisherTest, AMissingSettingsFileLeavesTheAdsOffAndApprovesNoCode) {
    // SetUp has already written the file, so it is removed here, before Start reads it.
    std::filesystem::remove(root_ / "assets" / "PublisherSettings.json");
    const int errors = Engine::Core::Log::ErrorCount();
    Start();
    // The same eight seconds are enough for a rewarded ad to load when the units are set, so
    // finding none here is not a matter of waiting longer.
    RunSeconds(8.0f);
    EXPECT_EQ(Engine::Core::Log::ErrorCount() - errors, 1);  // one line, though both components read it
    EXPECT_EQ(Admob().RewardedID(), "");
    EXPECT_FALSE(Admob().HasRewarded());  // an empty unit loads nothing
    EXPECT_FALSE(ShopButton().ActiveSelf());
    Press(Engine::UI::Key::Y);
    // With no settings there is no code to match, so even an empty entry must be refused.
    Submit("");
    EXPECT_EQ(Message(), "WRONG");
    EXPECT_EQ(Stored().Cash, Model().Cash);  // the save is untouched
}

}  // namespace
}  // namespace Pelk_SDK::Script
