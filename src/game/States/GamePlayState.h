#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injector.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Modules/Module.h"
#include "game/States/GameState.h"
#include "game/UI/GameView.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Level::Entity::Area {
class AreaController;
}
namespace Game::Modules::EntityModule {
class PurchaseEffects;
}
namespace Game::Sound {
class HotelSounds;
}
namespace Game::Telemetry {
class GameAnalytics;
}

namespace Game::States {

// Plays one hotel: makes the player and the level modules and tears them down on leaving.
class GamePlayState : public GameState {
public:
    GamePlayState();
    ~GamePlayState() override;
    void Initialize() override;
    void Dispose() override;

    const std::vector<std::unique_ptr<Modules::Module<>>>& LevelModules() const { return _levelModules; }
    Managers::GameManager* GameManager() const { return _gameManager.get(); }
    Level::Player::PlayerController* Player() const { return _player.get(); }

    // The entry of `playersMap` under `player`, else the one under 0; none when neither exists.
    static const Config::PlayerConfig::PlayerConfig* ChoosePlayerConfig(
        const std::map<int, Config::PlayerConfig::PlayerConfig>& playersMap, int player);

    // Makes a module of type T driving the T1 view found on `object`, injects and initializes it.
    template <class T, class T1>
    T& AddModule(Engine::Scene::GameObject& object);

private:
    // The walkable floor follows the areas: bought areas open their floors and hide shared walls.
    void OnAreaPurchased(Level::Entity::Area::AreaController* area);
    // Purchases ask for an interstitial; a rewarded ad watched to the end is counted in the save.
    void OnTryShowInterstitial();
    void OnRewardedWatched();
    // The paid room's looks are offered on their screen.
    void OnRoomUpgraded(Level::Entity::Room::RoomController* room);
    // The hotels list chose a hotel: this one ends and that one loads.
    void OnTravel(int hotelSceneIndex);
    // The camera comes closer in a hotel with few areas bought and eases out as more are.
    void FrameTheHotel(bool atOnce);
    void InitPlayer();
    void InitLevelModules();
    void PutNewPlayerAtTheDesk();
    // Lets the run's statistics, when the run keeps any, listen to this hotel.
    void AttachRunStats();
    void DisposeLevelModules();
    // The first level module of type T, if any.
    template <class T>
    T* FindLevelModule() const;

    Core::Inject::Injector* _injector = nullptr;
    Engine::Runtime* _runtime = nullptr;
    Core::Inject::Context* _context = nullptr;
    UI::GameView* _gameView = nullptr;
    Config::GameConfig* _config = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    BELLHOP_INJECT(GameState, &GamePlayState::_injector, &GamePlayState::_context, &GamePlayState::_gameView,
                   &GamePlayState::_config, &GamePlayState::_levelView, &GamePlayState::_runtime,
                   &GamePlayState::_hudManager)

    std::unique_ptr<Managers::GameManager> _gameManager;
    // Where the player stood when the first hotel of the run began.
    std::optional<glm::vec3> _playerStart;
    std::unique_ptr<Level::Player::PlayerController> _player;
    std::vector<std::unique_ptr<Modules::Module<>>> _levelModules;
    std::unique_ptr<Sound::HotelSounds> _sounds;
    std::unique_ptr<Telemetry::GameAnalytics> _analytics;
    std::unique_ptr<Modules::EntityModule::PurchaseEffects> _effects;
};

}  // namespace Game::States
