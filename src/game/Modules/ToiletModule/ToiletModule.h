#pragma once

#include <memory>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Modules/Module.h"
#include "game/Modules/ToiletModule/ToiletModuleView.h"

namespace Game::Level::Core {
class LevelView;
}
namespace Game::Level::Player {
class PlayerController;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::Modules::ToiletModule {

// Makes the hotel's toilet blocks, lists them in the game manager and the level table, and offers
// the player's paper to a cabin that ran out whenever the player stops next to it.
class ToiletModule final : public Module<ToiletModuleView> {
public:
    explicit ToiletModule(ToiletModuleView* view) : Module(view) {}
    ~ToiletModule() override;

    // Needs the game manager's player.
    void Initialize() override;
    // Takes every block out of play and out of the game manager; safe to repeat.
    void Dispose() override;

    const std::vector<std::unique_ptr<Level::Entity::Toilet::ToiletController>>& Toilets() const {
        return _toilets;
    }

    // The cabin of any block (bought or not) nearest to the player in the horizontal plane, within
    // ToiletItemRadius; the earlier one on a tie; none when none is that close.
    Level::Entity::Toilet::ItemToiletController* FindNearestCabine() const;

private:
    void SetToilets();
    void OnPlayerIdle();

    Managers::GameManager* _gameManager = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    Core::Inject::Context* _context = nullptr;
    Config::GameConfig* _config = nullptr;
    BELLHOP_INJECT(Module<ToiletModuleView>, &ToiletModule::_gameManager, &ToiletModule::_levelView,
                   &ToiletModule::_context, &ToiletModule::_config)

    std::vector<std::unique_ptr<Level::Entity::Toilet::ToiletController>> _toilets;
    Level::Player::PlayerController* _player = nullptr;  // whose ON_IDLE is heard
    bool _isInitialized = false;
};

}  // namespace Game::Modules::ToiletModule
