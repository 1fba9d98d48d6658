/*
 * Walks the world's scenes for the entry component, then asks its context for the part wanted.
 * Timer and Manager both build on Entry and answer null as soon as one step is missing. The
 * pointers are borrowed from the running game.
 */
#include "game/Pelk_SDK/Script/RunningGame.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Timer.h"
#include "game/GameStartBehaviour.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"

namespace Pelk_SDK::Script {

// An entry whose context does not exist yet is passed over, which is why the callers below use
// Context() without testing it.
Game::GameStartBehaviour* RunningGame::Entry(const Engine::Scene::World& world) {
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->RootObjects())
            if (auto* entry = root->GetComponent<Game::GameStartBehaviour>(); entry && entry->Context()) return entry;
    return nullptr;
}

Game::Core::Timer* RunningGame::Timer(const Engine::Scene::World& world) {
    Game::GameStartBehaviour* entry = Entry(world);
    if (!entry || !entry->Context()->Has<Game::Core::Timer>()) return nullptr;
    return &entry->Context()->Get<Game::Core::Timer>();
}

Game::Managers::GameManager* RunningGame::Manager(const Engine::Scene::World& world) {
    Game::GameStartBehaviour* entry = Entry(world);
    if (!entry || !entry->Context()->Has<Game::States::GameStateManager>()) return nullptr;
    // Null when there is no current state or it is not the play state.
    auto* play = dynamic_cast<Game::States::GamePlayState*>(
        entry->Context()->Get<Game::States::GameStateManager>().Current());
    return play ? play->GameManager() : nullptr;
}

}  // namespace Pelk_SDK::Script
