#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "game/Core/Inject/Inject.h"
#include "game/Modules/GuideModule/GuideModuleView.h"
#include "game/Modules/Module.h"

namespace Engine::Render {
class GuideArrow;
}
namespace Game::Core {
class Timer;
}
namespace Game::Level::Core {
class EntityModel;
}
namespace Game::Level::Entity::Area {
class AreaController;
}
namespace Game::Level::Entity::Room {
class RoomController;
}
namespace Game::Level::Units {
class UnitController;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Modules::CashModule {
class CashModule;
}
namespace Game::Modules::ReceptionModule {
class ReceptionModule;
}

namespace Game::Modules::GuideModule {

// Shows a new player where to go: an arrow over the desk until a guest has been checked in, then
// over the nearest cash, the nearest sign the wallet can pay and a room to clean, each until the
// player has done it once. A step that cannot be done now (no spot yet, no room ready for the desk,
// no sign the wallet can pay) is passed over for the next one, and a spot shown stays until it is
// no longer one. What has been done
// is saved, so the arrow does not come back in a later game; a save made before the guide existed
// counts as done once the hotel has any progress.
class GuideModule : public Module<GuideModuleView> {
public:
    enum class Step { Desk = 0, Cash = 1, Sign = 2, Clean = 3 };
    static constexpr int kSteps = 4;
    static constexpr const char* kDoneKey = "GuideDone";
    // The arrow looks for its spot this often, in seconds of game time.
    static constexpr float _findRate = 0.2f;

    explicit GuideModule(GuideModuleView* view) : Module(view) {}
    ~GuideModule() override;

    void Initialize() override;
    void Dispose() override;
    // The modules whose moments end the desk and cash steps; none leaves that step to be passed
    // over.
    void Attach(ReceptionModule::ReceptionModule* reception, CashModule::CashModule* cash);

    bool IsDone(Step step) const { return (_done >> static_cast<int>(step)) & 1; }
    // The step the arrow shows now and the spot it points at; none once every step is done or
    // while no step has a spot.
    std::optional<Step> Current() const { return _current; }
    std::optional<glm::vec3> Target() const { return _target; }

    // Looks for the spot of the first step not done that has one and moves the arrow there.
    void FindTarget();

private:
    void MarkDone(Step step);
    std::optional<glm::vec3> SpotOf(Step step) const;
    Engine::Render::GuideArrow& Arrow() const;
    void Subscribe();
    void Unsubscribe();
    void OnTick();
    void OnCheckedIn(Level::Units::UnitController* guest, Level::Entity::Room::RoomController* room);
    void OnCashCollected(std::int64_t amount);
    void OnCleaned(Level::Entity::Room::RoomController* room);
    void OnEntityPurchased(Level::Core::EntityModel* model);
    void OnAreaPurchased(Level::Entity::Area::AreaController* area);

    Managers::GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(Module<GuideModuleView>, &GuideModule::_gameManager, &GuideModule::_timer)

    ReceptionModule::ReceptionModule* _reception = nullptr;
    CashModule::CashModule* _cash = nullptr;
    int _done = 0;
    bool _subscribed = false;
    float _nextFind = 0.0f;
    std::optional<Step> _current;
    std::optional<glm::vec3> _target;
};

}  // namespace Game::Modules::GuideModule
