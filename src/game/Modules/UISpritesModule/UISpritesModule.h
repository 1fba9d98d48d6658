#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/Core/Inject/Inject.h"
#include "game/Modules/Module.h"
#include "game/Managers/ProgressGranter.h"
#include "game/Modules/UISpritesModule/UISpritesModuleView.h"

namespace Game::Controls {
class Joystick;
}
namespace Game::Level::Core {
class LevelView;
}
namespace Game::Managers {
class GameManager;
class HudManager;
}  // namespace Game::Managers
namespace Game::UI {
class GameView;
}

namespace Game::Modules::UISpritesModule {

// Turns granted progress into icons that fly to the gameplay bar; each arriving icon is one point
// of progress and may raise the hotel level, which opens the level-up panel. The player stands
// still (the joystick is off) while icons fly.
class UISpritesModule : public Module<UISpritesModuleView> {
public:
    explicit UISpritesModule(UISpritesModuleView* view);
    ~UISpritesModule() override;

    void Initialize() override;
    // Points still in the air are granted at once (a level they reach pays its reward straight
    // into the wallet) and open level-up panels are closed, which pays theirs.
    void Dispose() override;

    // startPosition is in the world.
    void AddGameProgress(glm::vec3 startPosition, int progressDelta);
    void OnOneFinished();
    void OnAllFinished(int count);
    void CheckIfReachNewLvl(int progress);

private:
    void OnLevelUp(int reward);
    Controls::Joystick* Joystick() const;
    void Unsubscribe();

    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    BELLHOP_INJECT(Module<UISpritesModuleView>, &UISpritesModule::_gameManager, &UISpritesModule::_gameView,
                   &UISpritesModule::_levelView, &UISpritesModule::_hudManager)

    std::unique_ptr<Managers::ProgressGranter> _granter;
    bool _leaving = false;
};

}  // namespace Game::Modules::UISpritesModule
