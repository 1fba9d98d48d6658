/*
 * Tests the screen that opens when a room is upgraded and lets the player pick an interior look,
 * with the focus on its reward being paid exactly once. The fixture builds a small world with one
 * area and one room and connects the room's upgrade signal to the HUD manager, so paying on the
 * buy spot opens the screen. From there the reward can go two ways: closing the screen raises the
 * progress event, while a quit writes progress and level straight to the save. The listener on the
 * device's quit notice is the shared state to watch, as it must be gone once either way has been
 * taken. The last two tests run the shipped entry scene, one through a pick and one through a
 * shutdown with the sheet still open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../Level/Entity/EntityFixture.h"
#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/ComponentRegistry.h"
#include "game/ComponentTypes.h"
#include "game/GameStartBehaviour.h"
#include "game/Session/GameSession.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Room/States/RoomAvailableState.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"
#include "game/UI/Hud/RoomUpgradeHudMediator.h"

namespace Game::UI::Hud {
namespace {

using Engine::Scene::GameObject;
using Level::Entity::Room::RoomController;
using Level::Entity::Room::RoomView;

constexpr glm::vec3 kRoomPosition{4.0f, 0.0f, 2.0f};
constexpr float kZoomedIn = 5.0f;  // the rig's default zoom depth; the camera starts at 0

// Room 0 of area 1 (bought from the start) with three interior looks, 30 dollars to pay its first
// upgrade and a runtime for the device's quit notice and the camera's zoom tweens.
class RoomUpgradeHudTest : public ::testing::Test {
protected:
    // Builds from the outside in: runtime, world, camera, area, room view and then the room
    // controller. The signal listeners come last, as the manager they attach to belongs to the
    // world.
    void SetUp() override {
        Engine::Runtime::Options options;
        options.assetsDir = std::filesystem::temp_directory_path();
        runtime_ = std::make_unique<Engine::Runtime>(options);
        world_ = std::make_unique<Testing::EntityWorld>(30);
        world_->World().SetRuntime(runtime_.get());
        // A bare object takes the place of the camera, so the rig's zoom can be read as this
        // object's local z.
        lens_ = &world_->CameraRig().Owner().AddChild(std::make_unique<GameObject>("Lens"));
        world_->CameraRig()._camera = lens_;

        area_ = Testing::MakeArea(*world_, {.Number = 1, .TargetLvl = 1});
        world_->Manager().AreasMap[1] = area_.get();
        area_->SwitchToState(std::make_unique<Level::Entity::Area::States::AreaInitializeState>());
        world_->LevelView().AddLvl(1);
        // Level 1 is complete at 5 progress. The quit test depends on this number: 3 saved plus
        // the reward of 2 reaches it exactly.
        world_->LevelView().AddReward(1, 5);

        auto object = Testing::ViewBuilder::Room(Testing::RoomRecord(0, 1, 0), 1, kRoomPosition);
        auto& inside = *object->GetComponent<RoomView>()->_insideWalls;
        // Adds the mesh for look index 2, so that each of the three icons has an interior to
        // switch on.
        inside._meshes.emplace_back(&inside.Owner().AddChild(std::make_unique<GameObject>("M2")));
        inside._icons = {"RoomStyleWarm", "RoomStyleCool", "RoomStyleSea"};
        // The view belongs to the world, not to the controller. That lets a test drop room_ and
        // build a second controller on the same view, as after loading the hotel again.
        roomView_ = world_->Attach(std::move(object)).GetComponent<RoomView>();
        room_ = std::make_unique<RoomController>(roomView_, world_->Context());
        // As the play state does.
        world_->Manager().ON_ROOM_UPGRADED.Add([this](RoomController* room) {
            world_->HudManager().ShowAdditional<RoomUpgradeHudMediator>(room);
        });

        // Records each reward raised as an event, and checks that it starts from the room's
        // position.
        world_->Manager().ADD_GAME_PROGRESS.Add([this](glm::vec3 position, int delta) {
            EXPECT_EQ(position, kRoomPosition);
            progressEvents_.push_back(delta);
        });
        // Progress and level changes share one counter, because the quit test only needs to know
        // that neither was raised.
        world_->Manager().PROGRESS_CHANGED.Add([this](int) { ++otherEvents_; });
        world_->Manager().LEVEL_CHANGED.Add([this](int) { ++otherEvents_; });
    }
    // Frees the controllers before the world they point into, and the world before the runtime
    // whose pointer it holds. The members are declared in the opposite order, so plain destruction
    // would follow the same sequence; keep the two in step.
    void TearDown() override {
        room_.reset();
        area_.reset();
        world_.reset();
        runtime_.reset();
    }

    // Three frames on the spot pay the 25 of the first upgrade, which opens the screen.
    RoomUpgradeHudMediator& Upgrade() {
        for (int frame = 0; frame < 3; ++frame) room_->ItemBuyUpdate().FirePlayerOnItem();
        const auto& open = world_->HudManager().AdditionalHuds();
        // A non-void function cannot use the ASSERT macros, so a wrong count is only recorded
        // here, and the throw below stops the test when there is no screen to return.
        EXPECT_EQ(open.size(), 1u);
        auto* mediator = open.empty() ? nullptr : dynamic_cast<RoomUpgradeHudMediator*>(open.back().get());
        if (!mediator) throw std::logic_error("the upgrade opened no room-upgrade screen");
        return *mediator;
    }

    RoomUpgradeHudView& View() { return world_->RoomUpgradeHud(); }
    // Finds the slot by its object name, "Slot0" and so on, and gives null when the container has
    // no such child.
    GameObject* Slot(int index) const {
        return world_->RoomUpgradeHud().Container()->Find("Slot" + std::to_string(index));
    }
    GameObject& Inside(int look) { return *room_->View().InsideWalls()->Meshes()[look]; }
    // One tick slightly longer than the zoom duration brings the tween to its end, so the depth
    // returned is the final one and not a value along the way.
    float CameraDepth() {
        runtime_->GetTweens().Tick(world_->CameraRig()._zoomDuration + 0.1f);
        return lens_->GetTransform().LocalPosition().z;
    }
    void Quit() { runtime_->GetDevice().ReportQuit(); }
    Engine::Core::Signal<>& QuitNotice() { return runtime_->GetDevice().ON_QUIT; }

    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Testing::EntityWorld> world_;
    GameObject* lens_ = nullptr;
    std::unique_ptr<Level::Entity::Area::AreaController> area_;
    RoomView* roomView_ = nullptr;
    std::unique_ptr<RoomController> room_;
    std::vector<int> progressEvents_;
    int otherEvents_ = 0;
};

TEST_F(RoomUpgradeHudTest, AnUpgradeOpensTheLooksOfTheRoomWithTheCameraOnIt) {
    ASSERT_TRUE(dynamic_cast<Level::Entity::Room::States::RoomAvailableState*>(room_->CurrentState()));
    RoomUpgradeHudMediator& screen = Upgrade();

    EXPECT_TRUE(View().IsActive());
    // The model counts levels from 0 and the text from 1, so Lvl 1 is shown as "Level 2".
    EXPECT_EQ(room_->Model().Lvl, 1);
    EXPECT_EQ(View().LvlText()->GetText(), "Level 2");
    ASSERT_EQ(screen.Slots().size(), 3u);
    const std::vector<std::string> icons = {"RoomStyleWarm", "RoomStyleCool", "RoomStyleSea"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        RoomSlotView* slot = screen.Slots()[static_cast<std::size_t>(i)];
        // The object found by name must be the one the mediator lists at that index, so names,
        // list order and icons all agree.
        ASSERT_EQ(Slot(i), &slot->Owner());
        EXPECT_TRUE(slot->Owner().ActiveInHierarchy());
        EXPECT_EQ(slot->Index(), i);
        EXPECT_EQ(slot->Icon()->Sprite(), icons[static_cast<std::size_t>(i)]);
        EXPECT_EQ(slot->IsSelected(), i == 0);  // the look the room has now
    }
    // The template for the slots has to stay inactive, or it would appear as an extra slot beside
    // the three.
    EXPECT_FALSE(View().RoomSlotPrefab()->Owner().ActiveSelf());
    EXPECT_FALSE(world_->Joystick().Enabled());
    EXPECT_EQ(world_->CameraRig()._target, room_->Transform());
    EXPECT_FALSE(world_->CameraRig().IsAutoZoomOut());  // stays on the room until a look is picked
    EXPECT_FLOAT_EQ(CameraDepth(), kZoomedIn);
    EXPECT_TRUE(progressEvents_.empty());  // the upgrade itself grants nothing
}

TEST_F(RoomUpgradeHudTest, PickingALookKeepsItRedrawsTheRoomAndPaysTheRewardOnce) {
    RoomUpgradeHudMediator& screen = Upgrade();
    ASSERT_TRUE(Inside(0).ActiveSelf());

    ASSERT_TRUE(Slot(2)->GetComponent<Engine::UI::Button>()->Click());

    EXPECT_EQ(room_->Model().VisualIndex, 2);
    // The look is stored under the room's ID, which is how the controller rebuilt at the end of
    // this test finds it again.
    EXPECT_EQ(world_->Model().LoadPlaceVisualIndex(room_->Model().ID), 2);
    EXPECT_TRUE(Inside(2).ActiveSelf());
    EXPECT_FALSE(Inside(0).ActiveSelf());
    EXPECT_EQ(progressEvents_, std::vector<int>{2});  // the room's UpdateProgressReward
    EXPECT_FALSE(View().IsActive());
    EXPECT_TRUE(world_->Joystick().Enabled());
    EXPECT_EQ(world_->CameraRig()._target, world_->Player().Transform());
    EXPECT_FLOAT_EQ(CameraDepth(), 0.0f);
    // Picking a look also takes the screen off the quit notice. If it stayed on, quitting later
    // would pay the reward a second time.
    EXPECT_EQ(QuitNotice().Count(), 0);
    // The mediator is still used after the pick, so hiding the view must not free it. After
    // HideAdditional the manager's list is empty, and the reference is not touched again.
    EXPECT_TRUE(screen.Slots().empty());

    // Closed again by hand and then by the manager: no second reward, and the slots are gone.
    screen.OnCloseButtonClick();
    world_->HudManager().HideAdditional<RoomUpgradeHudMediator>();
    EXPECT_EQ(progressEvents_, std::vector<int>{2});
    EXPECT_TRUE(world_->HudManager().AdditionalHuds().empty());
    // Destroyed slot objects are removed when the world flushes them, so the child count is read
    // only after this call.
    world_->World().FlushDestroyed();
    EXPECT_EQ(View().Container()->ChildCount(), 0u);

    // The saved look comes back with the hotel.
    room_.reset();
    room_ = std::make_unique<RoomController>(roomView_, world_->Context());
    EXPECT_EQ(room_->Model().VisualIndex, 2);
    EXPECT_TRUE(Inside(2).ActiveSelf());
}

TEST_F(RoomUpgradeHudTest, QuittingWithTheScreenOpenSavesTheRewardAtOnceAndOnlyOnce) {
    RoomUpgradeHudMediator& screen = Upgrade();
    // Set after the upgrade and before the quit, so the reward is added to it: 3 + 2 = 5 completes
    // level 1, and the saved level becomes 2.
    world_->Model().SaveProgress(3);  // with the upgrade's 2, level 1 (complete at 5) is done

    Quit();

    EXPECT_EQ(world_->Model().LoadProgress(), 5);
    EXPECT_EQ(world_->Model().LoadLvl(), 2);
    // On a quit the reward goes directly into the save. No reward, progress or level event is
    // raised, unlike when a look is picked.
    EXPECT_TRUE(progressEvents_.empty());
    EXPECT_EQ(otherEvents_, 0);
    EXPECT_TRUE(screen.IsRewardGranted());
    EXPECT_EQ(QuitNotice().Count(), 0);

    // A second notice, or a look picked before the game goes, pays nothing more.
    Quit();
    // The click still stores look 1, as the last check shows, but the reward is already marked as
    // granted, so progress stays at 5.
    Slot(1)->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(world_->Model().LoadProgress(), 5);
    EXPECT_EQ(world_->Model().LoadLvl(), 2);
    EXPECT_TRUE(progressEvents_.empty());
    EXPECT_EQ(world_->Model().LoadPlaceVisualIndex(room_->Model().ID), 1);
}

TEST_F(RoomUpgradeHudTest, AtTheLastLevelQuittingAddsTheProgressButNoLevel) {
    Upgrade();
    world_->Model().SaveLvl(2);  // MaxLevels of a one-area hotel
    // 9 + 2 = 11 is saved in full, while the level stays at 2 because there is no further one.
    world_->Model().SaveProgress(9);

    Quit();

    EXPECT_EQ(world_->Model().LoadProgress(), 11);
    EXPECT_EQ(world_->Model().LoadLvl(), 2);
}

// A screen dropped while open (its manager torn down with the game) must not be called by a later
// quit notice.
TEST_F(RoomUpgradeHudTest, AScreenFreedWhileOpenNoLongerHearsTheQuit) {
    // Created outside the HUD manager, so the test alone decides when the screen dies. The steps
    // then have to be made by hand in this order: inject the services, attach the view, show.
    auto screen = std::make_unique<RoomUpgradeHudMediator>(room_.get());
    world_->Injector().Inject(screen.get());
    screen->Mediate(&View());
    screen->InternalShow();
    ASSERT_EQ(QuitNotice().Count(), 1);

    screen.reset();
    // Destruction alone has to remove the listener, since the screen was never closed. The quit
    // that follows would otherwise call into freed memory. Progress 0 shows that dropping the
    // screen pays nothing either.
    EXPECT_EQ(QuitNotice().Count(), 0);
    Quit();
    EXPECT_EQ(world_->Model().LoadProgress(), 0);
}

TEST_F(RoomUpgradeHudTest, ARoomWithoutLooksClosesTheScreenAtOnceAndStillPays) {
    // The icons are cleared before the upgrade, because the screen makes its slots from them when
    // it opens.
    room_->View().InsideWalls()->_icons.clear();
    const int errors = Engine::Core::Log::ErrorCount();

    // Upgrade() still finds the mediator here, as the screen hides its view at once but stays in
    // the manager's list.
    RoomUpgradeHudMediator& screen = Upgrade();

    EXPECT_EQ(Engine::Core::Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(screen.Slots().empty());
    EXPECT_FALSE(View().IsActive());
    EXPECT_TRUE(world_->Joystick().Enabled());
    EXPECT_EQ(progressEvents_, std::vector<int>{2});
    EXPECT_EQ(QuitNotice().Count(), 0);
}

// The shipped game: upgrading the first room of the first hotel opens the sheet of the entry scene,
// whose slots sit where the autoplay bot presses them.
TEST(RoomUpgradeHudEntrySceneTest, AnUpgradeInTheShippedHotelOpensTheSheetAndAPickClosesIt) {
    // The process id in the name keeps test processes running side by side out of each other's
    // save. Clearing the directory first makes sure the game starts without one.
    const auto data =
        std::filesystem::temp_directory_path() / ("bellhop-upgrade-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const int errors = Engine::Core::Log::ErrorCount();
    RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
    {
        // The inner block ends the runtime before the error count is compared and the directory
        // removed, so errors logged while it shuts down are counted too.
        Engine::Runtime::Options options;
        options.assetsDir = BELLHOP_ASSETS_DIR;
        options.dataDir = data;
        Engine::Runtime runtime(options);
        runtime.OpenStore();
        runtime.LoadEntryScene();
        for (int frame = 0; frame < 3; ++frame) runtime.RunFrame();

        GameObject* game = runtime.GetWorld().Scenes().front()->RootObjects().front().get();
        ASSERT_EQ(game->Name(), "Game");
        auto& context = *game->GetComponent<GameStartBehaviour>()->Context();
        auto* play = dynamic_cast<States::GamePlayState*>(context.Get<States::GameStateManager>().Current());
        ASSERT_NE(play, nullptr);
        Managers::GameManager& manager = *play->GameManager();
        RoomController* room = nullptr;
        // Takes the first room that is already purchased, since the steps below pay for an upgrade
        // and not for the room itself.
        for (RoomController* candidate : manager.Rooms)
            if (candidate->Model().IsPurchased && !room) room = candidate;
        ASSERT_NE(room, nullptr);
        manager.Model.Cash = 100000;
        manager.Model.SaveProgress(1000);

        auto& huds = context.Get<Managers::HudManager>();
        const auto opened = [&huds] {
            for (const auto& hud : huds.AdditionalHuds())
                if (dynamic_cast<RoomUpgradeHudMediator*>(hud.get())) return true;
            return false;
        };
        // Stops at the frame in which the sheet opens, so payment does not run on into another
        // upgrade. The limit of 100 makes a sheet that never opens fail the test and not hang it.
        for (int frame = 0; frame < 100 && !opened(); ++frame) room->ItemBuyUpdate().FirePlayerOnItem();
        ASSERT_TRUE(opened());
        GameObject* slot = game->Find("Canvas/RoomUpgradeHud/Card/Grid/Slot1");
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->ActiveInHierarchy());

        std::vector<int> rewards;
        // Attached after the upgrade, so the list holds only what the pick pays.
        manager.ADD_GAME_PROGRESS.Add([&rewards](glm::vec3, int delta) { rewards.push_back(delta); });
        ASSERT_TRUE(slot->GetComponent<Engine::UI::Button>()->Click());
        EXPECT_EQ(room->Model().VisualIndex, 1);
        EXPECT_EQ(manager.Model.LoadPlaceVisualIndex(room->Model().ID), 1);
        // The expected reward comes from the room's model, so the test holds when the shipped
        // configuration changes the amount.
        EXPECT_EQ(rewards, std::vector<int>{room->Model().UpdateProgressReward});
        EXPECT_FALSE(game->Find("Canvas/RoomUpgradeHud")->ActiveSelf());
        for (int frame = 0; frame < 120; ++frame) runtime.RunFrame();
        EXPECT_EQ(game->Find("Canvas/RoomUpgradeHud/Card/Grid")->ChildCount(), 0u);
    }
    EXPECT_EQ(Engine::Core::Log::ErrorCount(), errors);
    std::filesystem::remove_all(data);
}

// However the run ends (a closed window, or the frame or time limit of a headless run), ending it
// with the sheet open saves the upgrade's reward.
TEST(RoomUpgradeHudEntrySceneTest, ARunEndingWithTheSheetOpenSavesTheReward) {
    const auto data =
        std::filesystem::temp_directory_path() / ("bellhop-upgrade-end-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    Session::GameSession::RegisterTypes();
    Engine::Runtime::Options options;
    options.assetsDir = BELLHOP_ASSETS_DIR;
    options.dataDir = data;
    // Gives null until the play state is current. Both polling loops below use that as their
    // signal to keep stepping.
    const auto playedManager = [](Session::GameSession& session) {
        auto* play = dynamic_cast<States::GamePlayState*>(
            session.RootContext()->Get<States::GameStateManager>().Current());
        return play ? play->GameManager() : nullptr;
    };
    int expected = 0;
    {
        Session::GameSession session(options);
        session.OpenSave();
        session.Start();
        Managers::GameManager* manager = nullptr;
        // The number of steps the session needs to reach the play state is not fixed, so it is
        // stepped until a manager appears, at most 600 times.
        for (int frame = 0; frame < 600 && !manager; ++frame) {
            session.Step();
            manager = playedManager(session);
        }
        ASSERT_NE(manager, nullptr);
        RoomController* room = nullptr;
        for (RoomController* candidate : manager->Rooms)
            if (candidate->Model().IsPurchased && !room) room = candidate;
        ASSERT_NE(room, nullptr);
        manager->Wallet.Add(100000, Domain::CashReason::DeveloperPanel);
        manager->Model.SaveProgress(1000);
        auto& huds = session.RootContext()->Get<Managers::HudManager>();
        const auto opened = [&huds] {
            for (const auto& hud : huds.AdditionalHuds())
                if (dynamic_cast<RoomUpgradeHudMediator*>(hud.get())) return true;
            return false;
        };
        for (int frame = 0; frame < 100 && !opened(); ++frame) room->ItemBuyUpdate().FirePlayerOnItem();
        ASSERT_TRUE(opened());
        // Computed while the sheet is open, when the upgrade is paid but its reward is not yet
        // saved. The check that it exceeds 1000 rules out a zero reward, with which the final
        // comparison would prove nothing.
        expected = manager->Model.LoadProgress() + room->Model().UpdateProgressReward;
        ASSERT_GT(expected, 1000);

        session.Shutdown();  // no quit notice before: the frame limit was reached
    }
    // The first session has been shut down and destroyed by the end of the block above, so this
    // one can learn the progress only from the data directory.
    Session::GameSession again(options);
    again.OpenSave();
    again.Start();
    Managers::GameManager* manager = nullptr;
    for (int frame = 0; frame < 600 && !manager; ++frame) {
        again.Step();
        manager = playedManager(again);
    }
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Model.LoadProgress(), expected);
    again.Shutdown();
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Game::UI::Hud
