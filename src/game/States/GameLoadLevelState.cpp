/*
 * Turns the saved hotel index into a hotel in play, in two halves. Initialize settles the index,
 * writes it back and starts an additive load. OnSceneLoaded, called through SCENE_LOADED, checks
 * the scene, installs its LevelView and switches to GamePlayState. When the check finds problems
 * or no root has a LevelView, it logs them and the game stays in this state.
 */
#include "game/States/GameLoadLevelState.h"

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"
#include "game/Level/Core/LevelView.h"
#include "game/Logger/Log.h"
#include "game/Managers/HudManager.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"
#include "game/UI/Hud/SplashScreenHudMediator.h"
#include "game/Validation/HotelValidator.h"

namespace Game::States {

// With 4 scenes in the build the hotels are 1 to 3: 0 and -2 give 1, while 4 and 9 give 3.
int GameLoadLevelState::ClampHotel(int hotel, int scenesInBuild) {
    if (hotel <= 0) return 1;
    if (hotel >= scenesInBuild) return scenesInBuild - 1;
    return hotel;
}

void GameLoadLevelState::Initialize() {
    if (_chosenHotel) {
        // The choice goes through the store, so the load further down picks it up like any saved
        // hotel.
        Domain::GameModel chosen = Domain::GameModel::Load(*_config, _runtime->GetStore());
        chosen.Hotel = *_chosenHotel;
        chosen.Save();
    }
    // A splash still registered from the last load is closed first: one view, one splash.
    _hudManager->HideAdditional<UI::Hud::SplashScreenHudMediator>();
    _hudManager->ShowAdditional<UI::Hud::SplashScreenHudMediator>();
    auto& scenes = _runtime->GetScenes();
    Domain::GameModel model = Domain::GameModel::Load(*_config, _runtime->GetStore());
    _hotel = ClampHotel(model.Hotel, scenes.SceneCountInBuild());
    model.Hotel = _hotel;
    model.Save();

    // Subscribed before the load starts, so the event cannot be missed however soon it fires.
    scenes.SCENE_LOADED.Add({this, &GameLoadLevelState::OnSceneLoaded});
    // Index 0 is left out, so that scene stays loaded from hotel to hotel.
    for (int index = 1; index < scenes.SceneCountInBuild(); ++index) {
        if (scenes.IsLoaded(index)) scenes.UnloadSceneAsync(index);
    }
    LoadScene();
}

void GameLoadLevelState::LoadScene() { _runtime->GetScenes().LoadSceneAdditive(_hotel); }

void GameLoadLevelState::OnSceneLoaded(Engine::Scene::Scene& scene) {
    // A hotel that breaks the level rules would corrupt the level tables in play: stay out of it.
    const auto file = _runtime->GetScenes().ScenePath(scene.BuildIndex()).generic_string();
    const auto problems = Validation::HotelValidator::Check(scene.RootObjects(), file);
    if (!problems.empty()) {
        for (const auto& problem : problems) Logger::Log::Error(problem);
        return;
    }
    for (const auto& root : scene.RootObjects()) {
        if (auto* levelView = root->GetComponent<Level::Core::LevelView>()) {
            // GamePlayState has this view injected, so it is installed before the switch.
            _context->Install(levelView);
            _gameStateManager->SwitchToState<GamePlayState>();
            return;
        }
    }
    Logger::Log::Error("Scene " + scene.Name() + " has no root object with a LevelView");
}

void GameLoadLevelState::Dispose() {
    if (_runtime) _runtime->GetScenes().SCENE_LOADED.Remove({this, &GameLoadLevelState::OnSceneLoaded});
}

}  // namespace Game::States
