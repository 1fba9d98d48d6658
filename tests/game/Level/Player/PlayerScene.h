/*
 * Provides the fixture that the player tests build on: a runtime with a temporary data folder, a
 * scene holding the player, camera rig and stick, and a player controller wired to them through
 * the context. Tests set the stick, call Step to let the game's timer tick, and then read the
 * player's state name or position. The set-up goes from runtime and store to config, managers,
 * scene and finally the player, as each part uses those before it. The tear-down takes the player
 * away before the world its view lives in.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Time/Clock.h"
#include "game/Camera/CameraController.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Timer.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"

namespace Game::Testing {

// A level with the entry scene's pieces the player needs: the game view with the player, a camera
// rig (left disabled: its yaw is set by hand) and a stick steered through its keyboard input. The
// game's timer runs on its own clock and moves only in Step.
class PlayerScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // A random suffix gives each test its own folder, so tests running side by side do not
        // share saved data.
        root_ = std::filesystem::temp_directory_path() / ("bellhop-player-" + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        Engine::Runtime::Options options;
        options.assetsDir = root_;
        options.dataDir = root_ / "data";
        runtime_ = std::make_unique<Engine::Runtime>(options);
        // The store is opened here because the game manager is given it below.
        runtime_->OpenStore();
        // Character 0 adds 1.0 to the nominal walk speed of 3.0 and so walks at 4.0. Character 2
        // has no bonuses and stays at 3.0. The capacity of 2.9 is fractional on purpose for the
        // tests, which expect it to carry 2.
        config_ =
            Config::GameConfig::FromJson({{"CashPileRadius", 1.0},
                                          {"EntityRadius", 3.0},
                                          {"_attributeConfigs",
                                           {{{"Type", "Capacity"}, {"NominalValue", 2.9}},
                                            {{"Type", "WalkSpeed"}, {"NominalValue", 3.0}},
                                            {{"Type", "RotateSpeed"}, {"NominalValue", 10.0}}}},
                                          {"_playerConfigs",
                                           {{{"Index", "Player0"},
                                             {"Body", "Body0"},
                                             {"Infos", {{{"Type", "WalkSpeed"}, {"AddValue", 1.0}}}}},
                                            {{"Index", "Player2"}, {"Sex", "Female"}, {"Body", "Body2"}}}}},
                                         "test");
        timer_ = std::make_unique<Core::Timer>(clock_);
        gameManager_ = std::make_unique<Managers::GameManager>(config_, runtime_->GetStore());

        auto game = std::make_unique<Engine::Scene::GameObject>("Game");
        gameView_ = &game->AddComponent<UI::GameView>();
        auto& playerObject = game->AddChild(std::make_unique<Engine::Scene::GameObject>("Player"));
        view_ = &playerObject.AddComponent<Level::Player::PlayerView>();
        auto& rig = game->AddChild(std::make_unique<Engine::Scene::GameObject>("CameraRig"));
        auto& camera = rig.AddChild(std::make_unique<Engine::Scene::GameObject>("Camera"));
        camera_ = &rig.AddComponent<Camera::CameraController>();
        camera_->_camera = &camera;
        camera_->SetEnabled(false);
        auto& stick = game->AddChild(std::make_unique<Engine::Scene::GameObject>("Joystick"));
        auto& base = stick.AddChild(std::make_unique<Engine::Scene::GameObject>("Base"));
        joystick_ = &stick.AddComponent<Controls::Joystick>();
        joystick_->_background = &base;
        joystick_->_handle = &base.AddChild(std::make_unique<Engine::Scene::GameObject>("Handle"));
        gameView_->_playerView = &playerObject;
        gameView_->_cameraController = &rig;
        gameView_->_joystick = &stick;
        // The plain pointer is taken before the next line moves the owner into the scene. The
        // object itself stays where it is on the heap, so this and the component pointers above
        // remain valid.
        game_ = game.get();
        runtime_->GetWorld().CreateScene("Entry", 0).AddRoot(std::move(game));

        // The context must be filled before the player is made from it. It is given addresses of
        // the fixture's own members, which therefore have to stay in place for the whole test.
        context_.Install(timer_.get(), gameManager_.get(), gameView_, &config_, &hudManager_);
        player_ = std::make_unique<Level::Player::PlayerController>(view_, MakeModel(0), context_);
        gameManager_->Player = player_.get();
        // Runs one engine frame before the test body. The game's timer has its own clock and has
        // not ticked yet.
        runtime_->RunFrame();
    }

    // The player goes first, while its view still exists. The runtime goes before the folder is
    // deleted, since its data directory lies inside. The player can be null here if the set-up
    // failed early, because the tear-down runs even then.
    void TearDown() override {
        if (player_) player_->Dispose();
        player_.reset();
        runtime_.reset();
        std::filesystem::remove_all(root_);
    }

    // Only keys 0 and 2 are configured; at() throws for others, so a wrong key does not pass
    // unnoticed.
    std::unique_ptr<Level::Player::PlayerModel> MakeModel(int key) {
        return std::make_unique<Level::Player::PlayerModel>(config_.PlayersMap.at(key), config_,
                                                            *gameManager_);
    }

    // One frame of the game's timer.
    void Step(float dt) {
        clock_.Advance(dt);
        timer_->FrameStep();
    }

    // Direction and touch are set separately, so a released stick can still carry a direction.
    void Stick(float h, float v, bool touched = true) { joystick_->SetKeyboardStick(h, v, touched); }

    // The scene owns the new object, so the reference is good until the runtime is torn down.
    Engine::Scene::GameObject& Place(const std::string& name, glm::vec3 position) {
        auto& object = game_->AddChild(std::make_unique<Engine::Scene::GameObject>(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // The view gives the state as a full class name with its namespaces, which the tests compare
    // as text.
    std::string State() const { return view_->CurrentState(); }

    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Config::GameConfig config_;
    Engine::Time::VirtualClock clock_;
    std::unique_ptr<Core::Timer> timer_;
    std::unique_ptr<Managers::GameManager> gameManager_;
    Managers::HudManager hudManager_;
    Core::Inject::Context context_;
    // From here to the stick, the pointers refer to objects owned by the scene and dangle once the
    // runtime is reset.
    Engine::Scene::GameObject* game_ = nullptr;
    UI::GameView* gameView_ = nullptr;
    Level::Player::PlayerView* view_ = nullptr;
    Camera::CameraController* camera_ = nullptr;
    Controls::Joystick* joystick_ = nullptr;
    std::unique_ptr<Level::Player::PlayerController> player_;
};

}  // namespace Game::Testing
