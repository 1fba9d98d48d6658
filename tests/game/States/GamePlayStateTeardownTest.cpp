/*
 * Runs the shipped assets up to the play state, puts the first room into use and the player to
 * work on one of its items, then reloads and expects play to begin again. The teardown is
 * exercised by the reload itself, and the closing checks show that a usable game comes out of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/States/PlayerCleaningState.h"
#include "game/Managers/GameManager.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"

namespace {

namespace fs = std::filesystem;

// The shipped game, left while the player cleans a room: the stay on the room's spot ends before the
// room goes (under the address sanitizer a stay ended afterwards reads the freed spot).
TEST(GamePlayStateTeardownTest, LeavingPlayWhileThePlayerStandsOnASpotEndsTheStayFirst) {
    Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("bellhop-teardown-" + std::to_string(rd()));
    {
        Engine::Runtime::Options options;
        options.assetsDir = BELLHOP_ASSETS_DIR;
        // A fresh data folder holds no saved game, so play starts in the first hotel, which the
        // room ID at the end relies on.
        options.dataDir = root;
        // The inner block destroys the runtime before its data folder is deleted.
        Engine::Runtime runtime(options);
        runtime.OpenStore();
        runtime.LoadEntryScene();
        Game::GameStartBehaviour* entry = nullptr;
        // Ten frames leave room for start-up and scene loading; the checks below stop the test if
        // play has not begun by then.
        for (int frame = 0; frame < 10; ++frame) runtime.RunFrame();
        for (const auto& scene : runtime.GetWorld().Scenes())
            for (const auto& object : scene->RootObjects())
                if (auto* found = object->GetComponent<Game::GameStartBehaviour>()) entry = found;
        ASSERT_NE(entry, nullptr);
        auto* play = dynamic_cast<Game::States::GamePlayState*>(
            entry->Context()->Get<Game::States::GameStateManager>().Current());
        ASSERT_NE(play, nullptr);
        Game::Managers::GameManager& manager = *play->GameManager();
        ASSERT_FALSE(manager.Rooms.empty());
        auto& room = *manager.Rooms.front();
        room.SwitchToState(std::make_unique<Game::Level::Entity::Room::States::RoomUsedState>());
        ASSERT_FALSE(room.Items().empty());
        manager.Player->SwitchToState(
            std::make_unique<Game::Level::Player::States::PlayerCleaningState>(room.Items().front().get()));
        // The player needs a frame in the cleaning state before the reload interrupts it.
        runtime.RunFrame();

        // From here on play, manager and room belong to the game being left and must not be used,
        // so the checks look everything up again.
        entry->Reload();
        for (int frame = 0; frame < 5; ++frame) runtime.RunFrame();
        auto* again = dynamic_cast<Game::States::GamePlayState*>(
            entry->Context()->Get<Game::States::GameStateManager>().Current());
        ASSERT_NE(again, nullptr) << "played again from the start";
        EXPECT_EQ(again->GameManager()->Rooms.front()->Model().ID, "Hotel1Room0");
    }
    fs::remove_all(root);
}

}  // namespace
