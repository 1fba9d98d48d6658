/*
 * Tests the reception's check-in loop by running a loaded level frame by frame and checking queue
 * places, the desk's registration, room state, cash and pool counts. The fixture builds the
 * runtime, timer and game manager in SetUp; Start then loads the scene and initializes the entity
 * module before the reception module. Nobody really walks to the desk: StandOnDesk plays the
 * player by unregistering the desk, counting its Duration down and raising its finish. Tests that
 * need other saved progress write it to the game model before Start, and those that serve by hand
 * first run frames until the three queued guests idle.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoader.h"
#include "game/ComponentTypes.h"
#include "game/Config/GameConfig.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Timer.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerPauseState.h"
#include "game/Level/Units/States/UnitIdleState.h"
#include "game/Level/Units/States/UnitReceptionState.h"
#include "game/Level/Units/States/UnitWalkToRemoveState.h"
#include "game/Level/Units/States/UnitWalkToRoomState.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Modules/EntityModule/EntityModule.h"
#include "game/Modules/ReceptionModule/ReceptionModule.h"
#include "game/UI/GameView.h"

namespace {

namespace fs = std::filesystem;
using Game::Level::Core::ItemController;
using Game::Level::Units::UnitController;
using Game::Modules::ReceptionModule::ReceptionModule;
using Game::Modules::ReceptionModule::ReceptionModuleView;

// One frame of simulated time. SetUp hands it to the runtime, and the loops below add it up
// themselves, so both must use the same value for a duration in seconds to match a number of
// frames: 1 second is 50 frames.
constexpr float kFrame = 0.02f;

// Raises the game timer's steps from the engine's frame hook, as the entry component does.
class TimerDriver : public Engine::Scene::Component {
public:
    // The timer is held by reference and must outlive the scene that owns this component. TearDown
    // resets the runtime while timer_ still exists.
    explicit TimerDriver(Game::Core::Timer& timer) : _timer(timer) { WantUpdates(kUpdate); }
    void Update() override { _timer.FrameStep(); }

private:
    Game::Core::Timer& _timer;
};

// A null unit counts as being in no state, so an empty queue place gives false rather than a
// crash. The cast also accepts states derived from S.
template <class S>
bool IsIn(const UnitController* unit) {
    return unit && dynamic_cast<S*>(unit->CurrentState()) != nullptr;
}

// The x2 fixture level (a floor, one area with room 0, a reception with one desk and a 3-place queue,
// two guest looks and a receptionist look) in a runtime with a virtual clock, played by the
// entity and reception modules over a root context like the play state's.
class ReceptionModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Core::Log::SetQuiet(true);
        Game::Logger::Log::IsLogsEnabled = false;
        Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        // The process id and test name keep tests that run in parallel out of each other's
        // directories.
        root_ = fs::temp_directory_path() / ("bellhop-x2-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name, so that no old save leaks
        // into this test.
        fs::remove_all(root_);
        fs::create_directories(root_);
        Engine::Runtime::Options options;
        options.assetsDir = root_;
        options.dataDir = root_ / "data";
        options.frameSeconds = kFrame;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        // The store has to be open before the game manager is built on it two lines below.
        runtime_->OpenStore();
        timer_ = std::make_unique<Game::Core::Timer>(runtime_->GetClock());
        gameManager_ = std::make_unique<Game::Managers::GameManager>(config_, runtime_->GetStore());
    }

    // Takes things down in the reverse of Start's order: the modules first, then the player, then
    // the runtime whose scene holds the views they point to. The null checks cover a test that
    // ended before Start had built everything. The directory goes last, once the runtime no longer
    // uses it.
    void TearDown() override {
        if (reception_) reception_->Dispose();
        if (entities_) entities_->Dispose();
        reception_.reset();
        entities_.reset();
        if (player_) player_->Dispose();
        player_.reset();
        runtime_.reset();
        fs::remove_all(root_);
    }

    // Loads the level and starts the modules in the play state's order.
    void Start() {
        Engine::Scene::SceneLoader loader(Engine::Scene::ComponentRegistry::Instance(),
                                          fs::path(BELLHOP_TEST_DATA) / "levels");
        auto loaded = loader.LoadSceneFile("x2-reception.json");
        auto& scene = runtime_->GetWorld().CreateScene(loaded.name, 1);
        auto services = std::make_unique<Engine::Scene::GameObject>("Services");
        services->AddComponent<TimerDriver>(*timer_);
        // The raw component pointers taken here and below stay valid after the moves, because a
        // move passes on the owning pointer and leaves the object where it is.
        gameView_ = &services->AddComponent<Game::UI::GameView>();
        auto playerObject = std::make_unique<Engine::Scene::GameObject>("Player");
        auto* playerView = &playerObject->AddComponent<Game::Level::Player::PlayerView>();
        services->AddChild(std::move(playerObject));
        scene.AddRoot(std::move(services));
        for (auto& root : loaded.roots) scene.AddRoot(std::move(root));
        level_ = scene.Find("Level");
        // Baked once the level's roots are in the world and before the modules make units that
        // have to walk there.
        runtime_->GetNavigation().Rebake();

        // The context is filled before anything reads it: the player controller takes it directly,
        // and the injector, bound to the same context, passes it to both modules.
        context_.Install(&injector_, timer_.get(), &config_, gameManager_.get(), &hudManager_, gameView_,
                         level_->GetComponent<Game::Level::Core::LevelView>());
        player_ = std::make_unique<Game::Level::Player::PlayerController>(
            playerView,
            std::make_unique<Game::Level::Player::PlayerModel>(Game::Config::PlayerConfig::PlayerConfig(),
                                                               config_, *gameManager_),
            context_);
        // The manager gets a plain pointer; player_ keeps the ownership.
        gameManager_->Player = player_.get();
        entities_ = std::make_unique<Game::Modules::EntityModule::EntityModule>(
            level_->GetComponent<Game::Modules::EntityModule::EntityModuleView>());
        // Each module is injected before it is initialized. The entity module goes first because
        // the reception reserves a room as soon as its desk starts serving, so the rooms must
        // already exist.
        injector_.Inject(entities_.get());
        entities_->Initialize();
        view_ = level_->GetComponent<ReceptionModuleView>();
        reception_ = std::make_unique<ReceptionModule>(view_);
        injector_.Inject(reception_.get());
        reception_->Initialize();
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) runtime_->RunFrame();
    }
    template <class Pred>
    bool RunUntil(Pred done, float maxSeconds = 20.0f) {
        // The condition is tested before each frame, so one that already holds runs no frame at
        // all, and the final call covers the last frame run. The limit is simulated time: the
        // default 20 seconds is about 1000 frames.
        for (float t = 0.0f; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            runtime_->RunFrame();
        }
        return done();
    }

    // Needs Start to have run. The test level has a single desk, hence index 0; the pointer is
    // borrowed from the reception.
    ItemController* Desk() const { return reception_->Reception()->Items()[0].get(); }
    // Being in the game manager's item list is what lets the player take the desk, so this tells a
    // desk waiting for the player from an idle, staffed or already taken one.
    bool DeskRegistered() const {
        const auto& items = gameManager_->Items();
        return std::find(items.begin(), items.end(), Desk()) != items.end();
    }
    // Place 0 is the head of the queue. The result is null for an empty place, and the index is
    // not checked, so it must stay below the queue's 3 places.
    UnitController* AtPlace(std::size_t place) const {
        return reception_->Reception()->Line().PlaceUnitMap()[place].second;
    }
    // Also false while a place is still empty, since IsIn rejects null.
    bool QueueIdle() const {
        for (std::size_t i = 0; i < 3; ++i)
            if (!IsIn<Game::Level::Units::States::UnitIdleState>(AtPlace(i))) return false;
        return true;
    }

    // What the player's desk state does while the player stands on the desk: takes the desk out of
    // the registry, counts it down every frame, finishes it at 0, and registers it again on leaving
    // early.
    void StandOnDesk(float seconds) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(DeskRegistered()) << "the player can only take a registered desk";
        ItemController* desk = Desk();
        gameManager_->RemoveItem(desk);
        // The small margin keeps rounding in the summed steps from adding a frame. For 0.4 seconds
        // the loop runs 20 times, which takes a desk from 1.0 to 0.6.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            // The frame runs first, because TimerDriver steps the timer inside it and DeltaTime
            // then belongs to that frame.
            runtime_->RunFrame();
            desk->Model().Duration -= timer_->DeltaTime();
            desk->Model().SetChanged();
            if (desk->Model().Duration <= 0.0f) {
                desk->FireItemFinished();
                // Returns at once: handlers of the finish may already have started the next
                // service, and its positive Duration would make the check after the loop register
                // the desk again.
                return;
            }
        }
        if (desk->Model().Duration > 0.0f) gameManager_->AddItem(desk);
    }

    // Guests come from one pool per look, so the number in use is the sum over the pools,
    // whichever looks were drawn.
    int PoolInstances() const {
        int count = 0;
        for (const auto& pool : view_->Customers) count += pool->CountInstances();
        return count;
    }
    std::string ReceptionID() const { return reception_->Reception()->Model().ID; }

    fs::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Game::Core::Timer> timer_;
    Game::Config::GameConfig config_;
    std::unique_ptr<Game::Managers::GameManager> gameManager_;
    Game::Managers::HudManager hudManager_;
    Game::UI::GameView* gameView_ = nullptr;
    Game::Core::Inject::Context context_;
    // Declared after context_ because members are initialized in declaration order and the
    // injector is built on the context.
    Game::Core::Inject::Injector injector_{context_};
    Engine::Scene::GameObject* level_ = nullptr;
    ReceptionModuleView* view_ = nullptr;
    std::unique_ptr<Game::Level::Player::PlayerController> player_;
    std::unique_ptr<Game::Modules::EntityModule::EntityModule> entities_;
    std::unique_ptr<ReceptionModule> reception_;
};

TEST_F(ReceptionModuleTest, ACheckInSendsTheHeadToItsRoomMovesTheQueueUpAndMakesOneGuest) {
    Start();
    EXPECT_EQ(gameManager_->Reception, reception_->Reception());
    ASSERT_EQ(reception_->Customers().size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return QueueIdle(); }, 10.0f))
        << "the guests reach their places and idle there";
    EXPECT_TRUE(DeskRegistered());
    EXPECT_FLOAT_EQ(Desk()->Model().Duration, 1.0f);
    EXPECT_FALSE(gameManager_->Rooms[0]->IsAvailable()) << "the room is reserved as the desk starts serving";

    // Kept before serving, since the check-in shifts every unit to another place and the checks
    // below compare who stands where.
    UnitController* head = AtPlace(0);
    UnitController* second = AtPlace(1);
    UnitController* third = AtPlace(2);
    StandOnDesk(1.0f);

    EXPECT_TRUE(IsIn<Game::Level::Units::States::UnitWalkToRoomState>(head));
    EXPECT_EQ(gameManager_->CustomerRoomMap.at(head), gameManager_->Rooms[0]);
    EXPECT_EQ(head->Area, 1);
    EXPECT_EQ(AtPlace(0), second);
    EXPECT_EQ(AtPlace(1), third);
    // The last place must be filled again, and by a newcomer: neither empty nor the old head sent
    // round once more.
    ASSERT_NE(AtPlace(2), nullptr);
    EXPECT_NE(AtPlace(2), head);
    EXPECT_EQ(reception_->Customers().size(), 4u) << "exactly one new guest";
    EXPECT_EQ(PoolInstances(), 4);
    EXPECT_EQ(reception_->Reception()->Model().Cash, 7) << "the room's entrance fee, once";
    // The cash lying at the reception is also stored in the game model under the reception's ID,
    // not just shown on the entity.
    EXPECT_EQ(gameManager_->Model.LoadPlaceCash(ReceptionID()), 7);

    // With the only room taken the desk stays idle: no fill bar, nothing for the player to take.
    RunFrames(10);
    EXPECT_FALSE(DeskRegistered());
    EXPECT_LE(Desk()->Model().Duration, 0.0f);
    EXPECT_EQ(reception_->Reception()->Model().Cash, 7);
}

// Served with nobody at the head of the queue: nothing is sent or paid, the room stays reserved
// (it is not offered to the desk again) and the desk goes idle.
TEST_F(ReceptionModuleTest, ACheckInWithNobodyAtTheHeadKeepsTheRoomReservedAndTheDeskIdle) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return QueueIdle(); }));
    auto& line = reception_->Reception()->Line();
    UnitController* second = AtPlace(1);
    // Only the place is emptied. The guest itself stays among the customers, which is why their
    // number is still 3 at the end.
    line.SetUnit(line.PlaceUnitMap()[0].first, nullptr);

    StandOnDesk(1.0f);
    // Gives the module ten frames in which it could wrongly restart the desk or move the queue up.
    RunFrames(10);

    EXPECT_FALSE(gameManager_->Rooms[0]->IsAvailable());
    EXPECT_FALSE(DeskRegistered());
    EXPECT_LE(Desk()->Model().Duration, 0.0f);
    EXPECT_EQ(AtPlace(0), nullptr);
    EXPECT_EQ(AtPlace(1), second);
    EXPECT_EQ(reception_->Customers().size(), 3u);
    EXPECT_EQ(reception_->Reception()->Model().Cash, 0);
}

TEST_F(ReceptionModuleTest, ThePlayerLeavingTheDeskKeepsTheServiceLeftForItsReturn) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return QueueIdle(); }));
    UnitController* head = AtPlace(0);

    // Twenty frames of 0.02 take 0.4 off the service time of 1.0, so 0.6 must be left.
    StandOnDesk(0.4f);
    EXPECT_TRUE(DeskRegistered()) << "registered again for the player's return";
    EXPECT_NEAR(Desk()->Model().Duration, 0.6f, 1e-3f);
    RunFrames(50);  // nobody on the desk: the service waits
    EXPECT_NEAR(Desk()->Model().Duration, 0.6f, 1e-3f);
    EXPECT_EQ(AtPlace(0), head);
    EXPECT_EQ(reception_->Reception()->Model().Cash, 0);

    // Exactly the remainder: the service finishes only if it resumed from 0.6 instead of starting
    // over at 1.0.
    StandOnDesk(0.6f);
    EXPECT_TRUE(IsIn<Game::Level::Units::States::UnitWalkToRoomState>(head));
    EXPECT_EQ(reception_->Reception()->Model().Cash, 7);
}

TEST_F(ReceptionModuleTest, AGuestOfAnAreaWithoutToiletsSleepsWalksOutAndGoesBackToItsPool) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return QueueIdle(); }));
    UnitController* guest = AtPlace(0);
    // Read now, because the guest is freed later on and its look is still needed to find its pool.
    const int look = guest->View().Index;
    StandOnDesk(1.0f);

    ASSERT_TRUE(RunUntil([&] { return IsIn<Game::Level::Units::States::UnitWalkToRemoveState>(guest); }))
        << "the guest reaches its room, sleeps its stay and leaves";
    EXPECT_EQ(guest->Area, -1);
    EXPECT_EQ(gameManager_->CustomerRoomMap.count(guest), 0u);
    EXPECT_NE(dynamic_cast<Game::Level::Entity::Room::States::RoomUsedState*>(
                  gameManager_->Rooms[0]->CurrentState()),
              nullptr);
    EXPECT_EQ(gameManager_->Rooms[0]->Model().Cash, 3);

    // Taken while the guest is still walking out, so that its removal must lower this one pool's
    // count by exactly one.
    const int inUse = view_->Customers[static_cast<std::size_t>(look)]->CountInstances();
    // The check-in made 3 + 1 = 4 guests, and with the only room used nobody else can be sent, so
    // a return to 3 means this guest was removed.
    ASSERT_TRUE(RunUntil([&] { return reception_->Customers().size() == 3u; }))
        << "removed at the spawn point";
    EXPECT_EQ(view_->Customers[static_cast<std::size_t>(look)]->CountInstances(), inUse - 1);
    // Only addresses are compared; the removed guest is not dereferenced.
    for (const auto& customer : reception_->Customers()) EXPECT_NE(customer.get(), guest);
    RunFrames(2);  // the removed guest is freed on a later tick
}

TEST_F(ReceptionModuleTest, AReceptionistServesWithoutThePlayer) {
    // The level is saved before Start, because the reception reads it while it is being set up.
    gameManager_->Model.SavePlaceLvl(
        Game::Domain::GameModel::GenerateEntityID(gameManager_->Model.Hotel,
                                                  Game::Domain::EntityType::Reception, 0),
        1);
    Start();
    ASSERT_EQ(reception_->Reception()->Model().ReceptionistCount, 1);
    UnitController* receptionist = reception_->ReceptionistAt(Desk());
    ASSERT_NE(receptionist, nullptr);
    EXPECT_TRUE(IsIn<Game::Level::Units::States::UnitReceptionState>(receptionist));
    EXPECT_EQ(view_->Receptionist->CountInstances(), 1);

    // No wait for the queue and no StandOnDesk here: the entrance fee can arrive only through the
    // receptionist's own service.
    ASSERT_TRUE(RunUntil([&] { return reception_->Reception()->Model().Cash == 7; }, 3.0f));
    EXPECT_FALSE(DeskRegistered()) << "a staffed desk is never the player's";
    EXPECT_EQ(reception_->Customers().size(), 4u);
}

TEST_F(ReceptionModuleTest, AnUpgradeTakesTenAFrameNoRefundAndHiresTheReceptionist) {
    gameManager_->Model.Cash = 100;
    Start();
    auto& reception = *reception_->Reception();
    ASSERT_EQ(reception.Model().PriceUpdate, 25);
    ASSERT_EQ(reception_->ReceptionistAt(Desk()), nullptr);
    // Each call takes a full 10, even when less is owed. The price of 25 needs three calls, so 30
    // is paid and 100 drops to 70, not 75.
    for (int frame = 0; frame < 3; ++frame) reception.ItemBuyUpdate().FirePlayerOnItem();

    EXPECT_EQ(gameManager_->Model.Cash, 70);
    EXPECT_EQ(reception.Model().Lvl, 1);
    EXPECT_TRUE(reception.Model().IsMaxed);
    EXPECT_EQ(gameManager_->Model.LoadPlaceLvl(reception.Model().ID), 1);
    EXPECT_LE(reception.ItemBuyUpdate().Model().Duration, 0.0f);
    EXPECT_NE(reception_->ReceptionistAt(Desk()), nullptr) << "the new level's receptionist is hired at once";
    EXPECT_NE(dynamic_cast<Game::Level::Player::States::PlayerPauseState*>(player_->CurrentState()), nullptr);
    reception.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(gameManager_->Model.Cash, 70) << "nothing more to pay at the last level";
}

}  // namespace
