/*
 * Checks the hotels list, the trips it starts and the splash screen shown during them. A test sets
 * hotelsInBuild_ before Start, because Start writes the build's scene list from it, then opens the
 * list through the mediator, the menu button or the elevator. A trip replaces the play state and
 * with it the manager, model, rooms and player, so these are looked up again afterwards. The store
 * and the screens under Game/Canvas last through every trip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HudGame.h"
#include "engine/Core/Log.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/States/PlayerElevatorState.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerPauseState.h"
#include "game/Modules/EntityModule/EntityModule.h"
#include "game/UI/Hud/HotelSlotView.h"
#include "game/UI/Hud/HotelsHudMediator.h"
#include "game/UI/Hud/HotelsHudView.h"
#include "game/UI/Hud/SplashScreenHudView.h"

namespace Game::UI::Hud {
namespace {

// The shipped configuration lists hotels 1 to 3.
class HotelsHudTest : public Testing::HudGame {
protected:
    HotelsHudView& List() { return At<HotelsHudView>("Game/Canvas/HotelsHud"); }
    HotelsHudMediator& Open() { return HotelsHudMediator::Open(Huds()); }
    // Throws when the hotel has no slot. Slots are made when the list opens and are gone a frame
    // after it closes, so the list has to be open.
    HotelSlotView& Slot(int hotel) {
        return At<HotelSlotView>("Game/Canvas/HotelsHud/Card/List/Hotel" + std::to_string(hotel));
    }
    // Opens the list, clicks the slot and runs at most five frames until that hotel is in play. A
    // fatal assertion in here returns only from this helper; the calling test goes on.
    void Choose(int hotel) {
        Open();
        ASSERT_TRUE(Slot(hotel).Button()->Click());
        // PlayState is tested first because Model() dereferences it, and there is none while a
        // hotel loads. The hotel number is compared as well, so a play state of the old hotel does
        // not end the wait.
        for (int i = 0; i < 5 && !(PlayState() && Model().Hotel == hotel); ++i) RunFrames(1);
        ASSERT_NE(PlayState(), nullptr);
        ASSERT_EQ(Model().Hotel, hotel);
    }
    // Room IDs carry the hotel number, such as "Hotel2Room1", so the same room number means
    // another room after a trip.
    Level::Entity::Room::RoomController& Room(int number) {
        for (auto* room : Manager().Rooms)
            if (room->Model().ID == "Hotel" + std::to_string(Model().Hotel) + "Room" + std::to_string(number))
                return *room;
        throw std::logic_error("no such room");
    }
    void Buy(Level::Entity::Room::RoomController& room) {
        // Repeats the player-on-item notice until the room counts as bought. The cap of 100 ends
        // the loop if that never happens, and the assertion then reports it.
        for (int i = 0; i < 100 && !room.Model().IsPurchased; ++i) room.ItemBuyUpdate().FirePlayerOnItem();
        ASSERT_TRUE(room.Model().IsPurchased);
    }
    template <class S>
    bool PlayerIn() {
        return dynamic_cast<S*>(Manager().Player->CurrentState()) != nullptr;
    }
    // The lines the game logs while `action` runs.
    template <class F>
    std::string LogOf(F action) {
        const auto path = root_ / "log.txt";
        Engine::Core::Log::OpenFile(path.string());
        action();
        // Closed before it is read, so that buffered lines have reached the file.
        Engine::Core::Log::CloseFile();
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        // Removed so that a later call does not read these lines again.
        std::filesystem::remove(path);
        return text.str();
    }
};

TEST_F(HotelsHudTest, OneSlotPerHotelOfTheBuildWithTheCurrentOneMarked) {
    hotelsInBuild_ = 2;
    Start();
    // The error count is global to the process, so the test compares it with this starting value
    // instead of expecting 1.
    const int errors = Engine::Core::Log::ErrorCount();
    const std::string log = LogOf([&] { Open(); });

    EXPECT_TRUE(List().IsActive());
    // Hotel 3 has no scene in this build.
    EXPECT_NE(log.find("Error. Hotel Scene Index 3 not found in Build Settings"), std::string::npos) << log;
    EXPECT_EQ(Engine::Core::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(List().Container()->Children().size(), 2u);
    EXPECT_EQ(Object("Game/Canvas/HotelsHud/Card/List").Find("Hotel3"), nullptr);

    auto& here = Slot(1);
    EXPECT_TRUE(here.IsCurrent());
    EXPECT_FALSE(here.Button()->Owner().ActiveSelf());  // no trip to where the player is
    EXPECT_EQ(here.Label()->GetText(), "Nil Hotel");
    auto& next = Slot(2);
    EXPECT_FALSE(next.IsCurrent());
    EXPECT_TRUE(next.Button()->Owner().ActiveSelf());
    EXPECT_EQ(next.Label()->GetText(), "Tovra Hotel");
    EXPECT_EQ(next.Icon()->Sprite(), "HotelIcon2");

    // Opening it again shows the same slots, not twice as many.
    Open();
    // Removed slots leave the container with the next frame, so the count is taken after one.
    RunFrames(1);
    EXPECT_EQ(List().Container()->Children().size(), 2u);
}

TEST_F(HotelsHudTest, ClosingPausesThePlayerAndAMissingHotelOnlyLogs) {
    Start();
    auto& list = Open();
    EXPECT_EQ(list.Slots().size(), 1u);
    // Called directly because the build holds one hotel, so there is no slot 2 to click. The
    // stored hotel must stay 1.
    const std::string log = LogOf([&] { list.OnSlotClick(2); });
    EXPECT_NE(log.find("OnSlotClick. Hotel Scene Index Not Exists: 2"), std::string::npos) << log;
    EXPECT_EQ(Stored().Hotel, 1);
    EXPECT_TRUE(List().IsActive());

    ASSERT_TRUE(At<Engine::UI::Button>("Game/Canvas/HotelsHud/Card/CloseButton").Click());
    EXPECT_FALSE(List().IsActive());
    EXPECT_TRUE(PlayerIn<Level::Player::States::PlayerPauseState>());
    // The list is hidden at once, but its slots are gone only after a frame.
    RunFrames(1);
    EXPECT_TRUE(List().Container()->Children().empty());
}

TEST_F(HotelsHudTest, TheElevatorOpensTheListOncePerHotelLoad) {
    hotelsInBuild_ = 2;
    Start();
    Model().SavePlaceIsPurchased("Hotel1Elevator2");
    ChangeHotel();  // the bought elevator comes with the next load
    // ChangeHotel can return without a play state, and Module would dereference it; the null is
    // caught by the assertion below.
    auto* elevator = PlayState() ? Module<Modules::EntityModule::EntityModule>().Elevator() : nullptr;
    ASSERT_NE(elevator, nullptr);
    // Puts the player on the elevator's inner spot and enters the idle state there. No frame runs
    // in between, so the reaction has to come from these calls themselves. `elevator` is captured
    // by reference, so the lambda follows its reassignment after the second load.
    const auto stepIn = [&] {
        auto& player = *Manager().Player;  // each load makes its own
        player.Transform()->SetPosition(elevator->ShowHudItem().Transform()->Position());
        player.SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    };

    stepIn();
    EXPECT_TRUE(PlayerIn<Level::Player::States::PlayerElevatorState>());
    EXPECT_TRUE(List().IsActive());
    At<Engine::UI::Button>("Game/Canvas/HotelsHud/Card/CloseButton").Click();
    EXPECT_TRUE(PlayerIn<Level::Player::States::PlayerPauseState>());

    // Walked off and back: the spot does not open the list again in this load...
    Manager().Player->Transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Manager().Player->SwitchToState(std::make_unique<Level::Player::States::PlayerIdleState>());
    stepIn();
    EXPECT_TRUE(PlayerIn<Level::Player::States::PlayerIdleState>());
    EXPECT_FALSE(List().IsActive());
    // ...but the gameplay screen's button still does.
    At<Engine::UI::Button>("Game/Canvas/GamePlayHud/MenuButtons/HotelsButton").Click();
    EXPECT_TRUE(List().IsActive());
    At<Engine::UI::Button>("Game/Canvas/HotelsHud/Card/CloseButton").Click();

    ChangeHotel();
    // The previous pointer belonged to the modules of the hotel just left.
    elevator = Module<Modules::EntityModule::EntityModule>().Elevator();
    stepIn();
    EXPECT_TRUE(List().IsActive());
}

TEST_F(HotelsHudTest, ARoundTripKeepsBothHotelsAsTheyWereLeftWithOneWallet) {
    hotelsInBuild_ = 2;
    Start(1, 0, 200);
    // Reads the store by key, because Model() shows only the hotel being played.
    const auto saved = [&](const std::string& key) { return runtime_->GetStore().GetInt(key); };
    Buy(Room(1));  // 30 progress, enough for level 2 (reward 100)
    RunSeconds(1.0f);  // leaving with progress icons still in flight

    Choose(2);
    EXPECT_EQ(Stored().Hotel, 2);
    // What was bought in hotel 1 counts for hotel 1, reward and all; none of it lands here.
    EXPECT_EQ(saved("HotelProgress1"), 30);
    EXPECT_EQ(saved("HotelLvl1"), 2);
    EXPECT_EQ(Model().LoadProgress(), 0);
    EXPECT_EQ(Model().LoadLvl(), 1);
    EXPECT_EQ(Model().Cash, 200 - 50 + 100);  // one wallet for every hotel
    // Same room number but a different ID, so the purchase in hotel 1 does not show here.
    EXPECT_FALSE(Room(1).Model().IsPurchased);
    Buy(Room(1));
    RunSeconds(5.0f);  // every icon lands; the level-up panel waits with its reward

    Choose(1);
    EXPECT_TRUE(Room(1).Model().IsPurchased);
    EXPECT_FALSE(Room(2).Model().IsPurchased);
    EXPECT_EQ(Model().LoadLvl(), 2);
    EXPECT_EQ(Model().LoadProgress(), 30);
    EXPECT_EQ(Model().Cash, 250 - 50 + 100);  // hotel 2's level reward was paid on leaving
    EXPECT_EQ(saved("HotelProgress2"), 30);

    Choose(2);
    EXPECT_TRUE(Room(1).Model().IsPurchased);
    EXPECT_EQ(Model().LoadLvl(), 2);
    // Nothing is bought or claimed between the two trips, so the wallet stays at 300; any other
    // sum would mean a reward paid twice.
    EXPECT_EQ(Model().Cash, 300);
}

TEST_F(HotelsHudTest, TheSplashShowsTheHotelLoadingAndGoesWhenItsTimeIsUp) {
    hotelsInBuild_ = 2;
    Start();
    // The splash belongs to the entry scene's canvas, which a trip does not reload, so this
    // reference stays good after Choose.
    auto& splash = At<SplashScreenHudView>("Game/Canvas/SplashScreenHud");
    const float duration = Context().Get<Config::GameConfig>().SplashScreenDuration;
    ASSERT_TRUE(splash.IsActive());
    EXPECT_EQ(splash.Icon()->Sprite(), "HotelIcon1");
    EXPECT_EQ(splash.AppVersionText()->GetText(), "v" + runtime_->GetDevice().Version());
    EXPECT_EQ(splash.DeviceIDText()->GetText(), runtime_->GetDevice().Identifier());
    EXPECT_FALSE(splash.DeviceIDText()->GetText().empty());

    float last = splash.FillBarImage()->FillAmount();
    // Start has already run a few frames, so the bar may have moved a little from zero.
    EXPECT_LT(last, 0.1f);
    RunSeconds(duration * 0.5f);
    EXPECT_GT(splash.FillBarImage()->FillAmount(), last);
    EXPECT_TRUE(splash.IsActive());
    // RunSeconds rounds up and adds a frame, so the two halves together cover at least the whole
    // duration.
    RunSeconds(duration * 0.5f);
    EXPECT_FALSE(splash.IsActive());

    // Each trip shows it again, with the picture of the hotel ahead.
    Choose(2);
    // Choose runs at most five frames, too few for the splash to have timed out.
    EXPECT_TRUE(splash.IsActive());
    EXPECT_EQ(splash.Icon()->Sprite(), "HotelIcon2");
    RunSeconds(duration);
    EXPECT_FALSE(splash.IsActive());
}

}  // namespace
}  // namespace Game::UI::Hud
