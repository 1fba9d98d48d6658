// The shop, the settings and the developer panel, played on the shipped screens with the fake ad
// provider (every rewarded ad is watched at once).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "HudGame.h"
#include "engine/Audio/AudioService.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/Domain/SoundSwitch.h"
#include "game/UI/Hud/DeveloperHudMediator.h"
#include "game/UI/Hud/DeveloperHudView.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/SettingsHudMediator.h"
#include "game/UI/Hud/SettingsHudView.h"
#include "game/UI/Hud/ShopHud/ShopHudMediator.h"
#include "game/UI/Hud/ShopHud/ShopHudView.h"
#include "game/Utils/DateText.h"

namespace Game::UI::Hud {
namespace {

using namespace std::chrono;
using Testing::HudGame;

// Gives the tests short access to the four HUD views of the shipped scene and opens the screens by
// raising the button signals, so the game's own handlers do the work. Products are found by their
// config ID, and prices and cool-downs are read back from the view and the store.
class ServiceScreensTest : public HudGame {
protected:
    GamePlayHudView& Bar() { return At<GamePlayHudView>("Game/Canvas/GamePlayHud"); }
    SettingsHudView& Settings() { return At<SettingsHudView>("Game/Canvas/SettingsHud"); }
    DeveloperHudView& Developer() { return At<DeveloperHudView>("Game/Canvas/DeveloperHud"); }
    ShopHud::ShopHudView& Shop() { return At<ShopHud::ShopHudView>("Game/Canvas/ShopHud"); }

    void OpenSettings() { Bar().SettingsButton().onClick.Invoke(); }
    // The button for the developer panel sits on the settings screen, so that screen is opened
    // first.
    void OpenDeveloper() {
        OpenSettings();
        Settings().DeveloperButton().onClick.Invoke();
    }
    // The cast relies on the shop being the single HUD that is open after the button signal. The
    // reference belongs to that opening, so call this again after HideSingle.
    ShopHud::ShopHudMediator& OpenShop() {
        Bar().ShopButton().onClick.Invoke();
        return *dynamic_cast<ShopHud::ShopHudMediator*>(Huds().OpenedHud());
    }
    // Looks up by ID so that the tests do not depend on the order of the products, and throws on
    // an unknown ID because there is no view to return.
    ShopHud::ShopProductView& Product(const std::string& id) {
        for (const auto& product : Shop()._productForAds)
            if (product->Config().ID == id) return *product;
        throw std::logic_error("no product " + id);
    }
    std::string Price(const std::string& id) { return Product(id).PriceText()->GetText(); }
    // Minutes from now to the stored end of the product's cool-down.
    long CoolDownMinutes(const std::string& id) {
        // The end time is stored under the product ID followed by "scenarioDate", for example
        // "cash_smallscenarioDate". Without a readable date the result is -1, which no expected
        // cool-down equals.
        const auto end = Utils::DateText::Read(runtime_->GetStore().GetString(id + "scenarioDate"));
        if (!end) return -1;
        // The cast to minutes cuts off, so half a minute is added to round to the nearest one: 4
        // min 59 s left becomes 5 min 29 s and then 5.
        return duration_cast<minutes>(*end - runtime_->GetWallClock().Now() + seconds(30)).count();
    }
};

TEST_F(ServiceScreensTest, TheJoystickToggleSavesAndHidesOnlyTheGraphics) {
    Start();
    OpenSettings();
    ASSERT_TRUE(Settings().IsActive());
    EXPECT_TRUE(Settings().JoystickVisibilityToggle().IsOn());  // the publisher switches it on at launch
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/SettingsHud/Card/JoystickToggle/Box/State").GetText(), "ON");

    Settings().JoystickVisibilityToggle().SetIsOn(false);
    // The toggle saves at once: the stored value is checked without closing the screen or running
    // a frame.
    EXPECT_FALSE(Stored().JoystickVisibility);
    EXPECT_FALSE(Joystick().JoystickVisibility());
    EXPECT_TRUE(Joystick().Enabled());  // it still steers
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/SettingsHud/Card/JoystickToggle/Box/State").GetText(), "OFF");

    Settings().JoystickVisibilityToggle().SetIsOn(true);
    EXPECT_TRUE(Stored().JoystickVisibility);
    EXPECT_TRUE(Joystick().JoystickVisibility());
}

TEST_F(ServiceScreensTest, TheSoundToggleSavesAndSilencesAtOnce) {
    Start();
    OpenSettings();
    Engine::UI::Toggle* sound = Settings().SoundToggle();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsOn());  // missing reads as on
    sound->SetIsOn(false);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(runtime_->GetStore().GetInt(Domain::SoundSwitch::SoundOnKey, -1), 0);
    EXPECT_EQ(runtime_->GetAudio().EffectiveVolume(), 0.0f);
    sound->SetIsOn(true);
    EXPECT_EQ(runtime_->GetStore().GetInt(Domain::SoundSwitch::SoundOnKey, -1), 1);
    EXPECT_GT(runtime_->GetAudio().EffectiveVolume(), 0.0f);
}

TEST_F(ServiceScreensTest, TheDeveloperButtonShowsInADebugBuildOnlyAndTheCardClosesUpWithoutIt) {
    // The gap above CLOSE: below the developer button in a debug build, below the sound toggle in a
    // release build; the same either way, and the same when the screen is opened again.
    auto rect = [this](const std::string& path) {
        return At<Engine::UI::RectTransform>("Game/Canvas/SettingsHud/" + path).Rect();
    };
    float debugGap = 0.0f, debugHeight = 0.0f;
    // The debug build has to come first, because the release pass compares its layout with the gap
    // and height remembered from it.
    for (bool debug : {true, false}) {
        // The arguments are level, progress, cash and whether this is a debug build.
        Start(1, 0, 0, debug);
        // The second opening shows that the card is not shortened again each time the screen is
        // shown.
        for (int opening = 0; opening < 2; ++opening) {
            OpenSettings();
            EXPECT_EQ(Settings().DeveloperButton().Owner().ActiveSelf(), debug) << debug;
            // y grows downwards here, so the gap runs from the lower edge of the last visible
            // control to the upper edge of the close button.
            const float gap = rect("Card/CloseButton").y - rect(debug ? "Card/DeveloperButton" : "Card/SoundToggle").Max().y;
            const float height = rect("Card").height;
            if (debug) {
                debugGap = gap;
                debugHeight = height;
            } else {
                EXPECT_FLOAT_EQ(gap, debugGap);
                EXPECT_FLOAT_EQ(height, debugHeight - 200.0f);  // the button's 140 and the 60 above it
            }
            Settings().CloseButton().onClick.Invoke();
        }
        // Ends this run, so the next pass starts a new runtime with the other build setting.
        runtime_.reset();
    }
}

TEST_F(ServiceScreensTest, TheDeveloperSlidersHaveTheLevelsBoundsAndSaveBothOnRelease) {
    Start(1, 12, 0);
    OpenDeveloper();
    ASSERT_TRUE(Developer().IsActive());
    EXPECT_EQ(CountOpen<DeveloperHudMediator>(), 1);
    EXPECT_FALSE(Joystick().Enabled());
    Engine::UI::Slider& progress = Developer().ProgressSlider();
    Engine::UI::Slider& lvl = Developer().LvlSlider();
    EXPECT_EQ(progress.MinValue(), 0.0f);
    EXPECT_EQ(progress.MaxValue(), 30.0f);  // MaxProgress(1)
    EXPECT_EQ(progress.Value(), 12.0f);
    EXPECT_EQ(lvl.MinValue(), 1.0f);
    EXPECT_EQ(lvl.MaxValue(), 3.0f);  // MaxLevels
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/DeveloperHud/Card/ProgressText").GetText(), "PROGRESS 12");
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/DeveloperHud/Card/LvlSlider/Max").GetText(), "3");

    int progressEvents = 0, levelEvents = 0, savedProgress = -1, savedLvl = -1;
    // Counts the calls and keeps the last value. It is bound as an object and method pair, so the
    // same pair can be used to remove the listener at the end.
    struct Counter {
        int *count, *value;
        void On(int v) { ++*count, *value = v; }
    } onProgress{&progressEvents, &savedProgress}, onLevel{&levelEvents, &savedLvl};
    Manager().PROGRESS_CHANGED.Add({&onProgress, &Counter::On});
    Manager().LEVEL_CHANGED.Add({&onLevel, &Counter::On});

    // The slider rounds to the nearest whole number and does not cut off: 20.7 is saved as 21.
    progress.SetValue(20.7f);  // whole numbers only
    lvl.SetValue(2.0f);
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/DeveloperHud/Card/LvlText").GetText(), "LEVEL 2");
    EXPECT_EQ(progressEvents + levelEvents, 0);  // nothing is saved while a slider moves
    // Only the level slider is released, yet the progress of 21 is saved as well: letting go of
    // either slider stores both values.
    lvl.onPointerUp.Invoke();
    EXPECT_EQ(runtime_->GetStore().GetInt("HotelProgress1"), 21);
    EXPECT_EQ(runtime_->GetStore().GetInt("HotelLvl1"), 2);
    EXPECT_EQ(progressEvents, 1);
    EXPECT_EQ(levelEvents, 1);
    EXPECT_EQ(savedProgress, 21);
    EXPECT_EQ(savedLvl, 2);
    // The progress bound follows the saved level: 70 at level 2; back at level 1 the progress is cut
    // to its 30.
    EXPECT_EQ(progress.MaxValue(), 70.0f);
    progress.SetValue(60.0f);
    progress.onPointerUp.Invoke();
    EXPECT_EQ(runtime_->GetStore().GetInt("HotelProgress1"), 60);
    // The progress is still 60 when level 1 is saved. The bound falls from 70 to 30, and the
    // value, the stored progress and both texts follow it.
    lvl.SetValue(1.0f);
    lvl.onPointerUp.Invoke();
    EXPECT_EQ(progress.MaxValue(), 30.0f);
    EXPECT_EQ(runtime_->GetStore().GetInt("HotelProgress1"), 30);
    EXPECT_EQ(runtime_->GetStore().GetInt("HotelLvl1"), 1);
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/DeveloperHud/Card/ProgressText").GetText(), "PROGRESS 30");
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/DeveloperHud/Card/ProgressSlider/Max").GetText(), "30");
    // The counters are local to this test, so they are taken off the signals before they go out of
    // scope.
    Manager().PROGRESS_CHANGED.Remove({&onProgress, &Counter::On});
    Manager().LEVEL_CHANGED.Remove({&onLevel, &Counter::On});

    Developer().CloseButton().onClick.Invoke();
    EXPECT_EQ(CountOpen<DeveloperHudMediator>(), 0);
    EXPECT_TRUE(Joystick().Enabled());
}

TEST_F(ServiceScreensTest, AddCashAndTheRewardedButtonPayThroughTheWallet) {
    Start(1, 0, 500);
    OpenDeveloper();
    Developer().AddCashButton().onClick.Invoke();
    // 500 + 100000 = 100500, which the cash display shortens to "100.5k".
    EXPECT_EQ(Stored().Cash, 100500);
    EXPECT_EQ(At<Engine::UI::Text>("Game/Canvas/GamePlayHud/CashPill/CashText").GetText(), "100.5k");
    // Read before the press, so the check is on the increase by one and not on a fixed total.
    const int watched = runtime_->GetStore().GetInt("watch_ads_times");
    Developer().RewAdsButton().onClick.Invoke();
    EXPECT_EQ(runtime_->GetStore().GetInt("watch_ads_times"), watched + 1);
    // The analytics line of it, flushed at once.
    std::ifstream analytics(root_ / "data" / "analytics.jsonl");
    // Reads through to the last line while the game is still running. The test therefore needs the
    // ad event to be already on disk and to be the newest entry.
    std::string line, last;
    while (std::getline(analytics, line)) last = line;
    EXPECT_NE(last.find(R"("event":"ad_watched")"), std::string::npos) << last;
    EXPECT_NE(last.find(R"("kind":"rewarded","provider":"fake")"), std::string::npos) << last;
}

TEST_F(ServiceScreensTest, ResetWipesTheStoreAndStartsANewGame) {
    // Level, progress and cash all differ from those of a new game, so values left over after the
    // reset would be noticed.
    Start(2, 40, 777);
    runtime_->GetStore().SetInt("PelkMode", 1);
    OpenDeveloper();
    Developer().ResetButton().onClick.Invoke();
    // Checked before any frame runs: the store is wiped during the click itself, ahead of the
    // restart.
    EXPECT_FALSE(runtime_->GetStore().HasKey("HotelLvl1"));
    EXPECT_FALSE(runtime_->GetStore().HasKey("PelkMode"));
    // The restart lands in a later frame: a new entry component, a new play state on a new game.
    GameStartBehaviour* before = &Entry();
    // Waits until there is both a different entry component and a play state, for at most 10
    // frames. The old pointer is only compared and never followed, since its object may be gone by
    // then.
    for (int i = 0; i < 10 && (&Entry() == before || !PlayState()); ++i) RunFrames(1);
    ASSERT_NE(&Entry(), before);
    ASSERT_NE(PlayState(), nullptr);
    EXPECT_EQ(Model().LoadLvl(), 1);
    EXPECT_EQ(Model().LoadProgress(), 0);
    EXPECT_EQ(Model().Cash, Context().Get<Config::GameConfig>().DefaultCash);
    EXPECT_FALSE(Developer().IsActive());
}

TEST_F(ServiceScreensTest, AProductCoolsDownByItsScenarioWhichStartsOverAfterItsHours) {
    // A release build uses Scenario [0, 5, 15, 60] of "cash_small"; AllScenariosDurationHrs is 24.
    now_ = sys_days(year(2027) / January / 4) + hours(9);
    Start(1, 0, 0, false);
    OpenShop();
    EXPECT_EQ(Price("cash_small"), "<sprite=\"AdsIcon\" index=0> FREE");
    // The first watch moves on to entry 1, so the waits are 5, 15 and 60 minutes. The fourth watch
    // stays on the last entry and waits 60 again.
    const int expected[] = {5, 15, 60, 60};
    std::int64_t cash = 0;
    for (int minutesExpected : expected) {
        ASSERT_TRUE(Product("cash_small").IsInteractable());
        Product("cash_small").Button()->onClick.Invoke();
        cash += 300;
        EXPECT_EQ(Stored().Cash, cash);
        EXPECT_EQ(CoolDownMinutes("cash_small"), minutesExpected);
        EXPECT_FALSE(Product("cash_small").IsInteractable());
        EXPECT_NE(Price("cash_small").find("ClockIcon"), std::string::npos);
        // One second past the end, so the cool-down is over. The whole loop advances about 140
        // minutes, far less than the 24 hours after which the scenario would start over.
        runtime_->GetWallClock().Advance(minutes(minutesExpected) + seconds(1));
        // Reopened, the shop reads the stored end: available again.
        Huds().HideSingle();
        OpenShop();
    }
    EXPECT_EQ(Price("cash_small"), "<sprite=\"AdsIcon\" index=0> FREE");
    // A day after the first watch the scenario starts over: 5 minutes again.
    runtime_->GetWallClock().Advance(hours(24));
    // The shop was not reopened after the clock moved, so the start-over is decided when the
    // product is pressed. The stored index is then 1, as after a very first watch.
    Product("cash_small").Button()->onClick.Invoke();
    EXPECT_EQ(CoolDownMinutes("cash_small"), 5);
    EXPECT_EQ(runtime_->GetStore().GetInt("cash_smallscenarioIndex"), 1);
}

TEST_F(ServiceScreensTest, TheCountDownReachingZeroMakesTheProductFreeAgain) {
    now_ = sys_days(year(2027) / January / 4) + hours(9);
    Start();  // a debug build: ScenarioDebug [0, 1, 2, 3], one minute first
    ShopHud::ShopHudMediator& shop = OpenShop();
    Product("cash_small").Button()->onClick.Invoke();
    // The running count-downs are kept per product view, and an entry exists only while its
    // product is cooling down.
    ASSERT_EQ(shop.ProductDelayMap().count(&Product("cash_small")), 1u);
    RunSeconds(30.0f);
    EXPECT_FALSE(Product("cash_small").IsInteractable());
    // 30 + 31 = 61 seconds have now run, just over the one minute. The product turns free while
    // the shop stays open, and its entry is removed.
    RunSeconds(31.0f);
    EXPECT_TRUE(Product("cash_small").IsInteractable());
    EXPECT_EQ(Price("cash_small"), "<sprite=\"AdsIcon\" index=0> FREE");
    EXPECT_EQ(shop.ProductDelayMap().count(&Product("cash_small")), 0u);
}

TEST_F(ServiceScreensTest, AfterAWatchedAdTheCountDownsReadTheWallClockAgain) {
    // A network ad pauses the game for its length; the wall clock goes on, so must the count-downs.
    now_ = sys_days(year(2027) / January / 4) + hours(9);
    Start();  // a debug build: one minute after the first watch
    ShopHud::ShopHudMediator& shop = OpenShop();
    Product("cash_small").Button()->onClick.Invoke();
    runtime_->GetWallClock().Advance(seconds(20));  // no frame: the game stood still
    // Watching a second ad makes the shop work out the remaining times again: 60 - 20 = 40
    // seconds. A count-down driven by frames alone would still be near 60.
    Product("cash_big").Button()->onClick.Invoke();
    EXPECT_NEAR(shop.ProductDelayMap().at(&Product("cash_small")), 40.0f, 0.5f);
}

TEST_F(ServiceScreensTest, NoAdsOnceWatchedStaysDoneAndItsTitleIsCentred) {
    Start();
    OpenShop();
    // Compares the vertical centres of the title and its card.
    auto title = [this] {
        return At<Engine::UI::RectTransform>("Game/Canvas/ShopHud/Card/Products/Product3/TitleText").Rect().Center().y;
    };
    auto card = [this] {
        return At<Engine::UI::RectTransform>("Game/Canvas/ShopHud/Card/Products/Product3").Rect().Center().y;
    };
    EXPECT_FLOAT_EQ(title(), card());
    ASSERT_TRUE(Product("no_ads").IsInteractable());
    Product("no_ads").Button()->onClick.Invoke();
    EXPECT_TRUE(Stored().IsNoAds);
    // Its scenario has no cool-down, yet it is not offered again, now or after reopening.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_FALSE(Product("no_ads").IsInteractable()) << opening;
        EXPECT_EQ(Price("no_ads"), "ADS OFF") << opening;
        Huds().HideSingle();
        OpenShop();
    }
    // Being done applies to this product alone; the cash product can still be pressed.
    EXPECT_TRUE(Product("cash_small").IsInteractable());
}

}  // namespace
}  // namespace Game::UI::Hud
