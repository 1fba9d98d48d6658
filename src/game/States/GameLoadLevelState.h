#pragma once

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/States/GameState.h"
#include "game/States/GameStateManager.h"


namespace Game::States {

// Clamps the saved hotel index, unloads the hotel in play and loads the saved one; when it has
// loaded, installs its level view and switches to play.
class GameLoadLevelState : public GameState {
public:
    void Initialize() override;
    void Dispose() override;

    int Hotel() const { return _hotel; }
    // The hotel index the saved record asks for, within the scenes of the build.
    static int ClampHotel(int hotel, int scenesInBuild);

protected:
    virtual void LoadScene();
    void OnSceneLoaded(Engine::Scene::Scene& scene);

    int _hotel = 1;

private:
    GameStateManager* _gameStateManager = nullptr;
    Config::GameConfig* _config = nullptr;
    Core::Inject::Context* _context = nullptr;
    Engine::Runtime* _runtime = nullptr;
    BELLHOP_INJECT(GameState, &GameLoadLevelState::_gameStateManager, &GameLoadLevelState::_config,
                   &GameLoadLevelState::_context, &GameLoadLevelState::_runtime)
};

}  // namespace Game::States
