#pragma once

#include <optional>

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Managers/HudManager.h"
#include "game/States/GameState.h"
#include "game/States/GameStateManager.h"

namespace Game::States {

// Shows the splash screen, clamps the saved hotel index, unloads the hotel in play and loads the
// saved one; when it has loaded, installs its level view and switches to play.
class GameLoadLevelState : public GameState {
public:
    GameLoadLevelState() = default;
    // Travels to `chosenHotel`: it becomes the saved hotel once the hotel being left has finished
    // (its last progress is saved under its own index).
    explicit GameLoadLevelState(int chosenHotel) : _chosenHotel(chosenHotel) {}

    void Initialize() override;
    void Dispose() override;

    int Hotel() const { return _hotel; }
    // The hotel index the saved record asks for, within the scenes of the build.
    static int ClampHotel(int hotel, int scenesInBuild);

protected:
    virtual void LoadScene();
    void OnSceneLoaded(Engine::Scene::Scene& scene);

    int _hotel = 1;
    std::optional<int> _chosenHotel;

private:
    GameStateManager* _gameStateManager = nullptr;
    Config::GameConfig* _config = nullptr;
    Core::Inject::Context* _context = nullptr;
    Engine::Runtime* _runtime = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    BELLHOP_INJECT(GameState, &GameLoadLevelState::_gameStateManager, &GameLoadLevelState::_config,
                   &GameLoadLevelState::_context, &GameLoadLevelState::_runtime,
                   &GameLoadLevelState::_hudManager)
};

}  // namespace Game::States
