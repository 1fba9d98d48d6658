#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/Core/Inject/Inject.h"
#include "game/Modules/Module.h"
#include "game/Modules/UINotificationModule/UINotificationModuleView.h"
#include "game/Modules/UINotificationModule/UINotificationView.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Modules::UINotificationModule {

// Floats a notice over a locked spot the player stands on, naming the level that unlocks it.
// Every stand makes a new notice; notices overlap freely and each lives for its drift.
class UINotificationModule : public Module<UINotificationModuleView> {
public:
    explicit UINotificationModule(UINotificationModuleView* view) : Module(view) {}
    ~UINotificationModule() override;

    void Initialize() override;
    // Every notice goes back to the pool.
    void Dispose() override;

    // itemPosition is in the world.
    void OnAreaLockedNotification(glm::vec3 itemPosition, int lvl);
    void RemoveNotificationPopup(UINotificationView* view);

    // "Reach Level 3 To Unlock".
    static std::string AreaLockedMessage(int lvl);

    // The notices showing now, oldest first.
    const std::vector<UINotificationView*>& Notices() const { return _notices; }

    static constexpr float _areaLockedOffset = 1.5f;

private:
    Core::ComponentPoolFactory& Pool() const;

    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    BELLHOP_INJECT(Module<UINotificationModuleView>, &UINotificationModule::_gameManager,
                   &UINotificationModule::_gameView)

    std::vector<UINotificationView*> _notices;
    bool _initialized = false;
};

}  // namespace Game::Modules::UINotificationModule
