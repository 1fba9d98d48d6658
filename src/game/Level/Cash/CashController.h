#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Observer/OneListener.h"

namespace Engine::Scene {
class Transform;
}
namespace Game::Core::StateManager {
template <class T>
class StateManager;
}

namespace Game::Level::Cash {

class CashView;
namespace States {
class CashState;
}

// One pack of bills while it rests in a pile or flies. It borrows its view from the pool; the
// module gives the view back when the pack is removed.
class CashController final : public Game::Core::Inject::IDisposable {
public:
    // Puts the view at `startPosition`. The pack starts in no state.
    CashController(CashView* view, glm::vec3 startPosition, Game::Core::Inject::Context& context);
    ~CashController() override;
    CashController(const CashController&) = delete;
    CashController& operator=(const CashController&) = delete;

    // Raised when a flight that ends the pack's life is over.
    Game::Core::Observer::OneListener<CashController*> REMOVE_CASH;

    CashView* View() const { return _view; }
    Engine::Scene::Transform* Transform() const;
    Engine::Scene::Transform* Rotation() const;
    States::CashState* Current() const;

    void Idle();
    void FlyToPile(glm::vec3 endPosition);
    void FlyToRemove(glm::vec3 endPosition);
    void FlyToPlayer();
    void FireRemoveCash();

    void Dispose() override;

private:
    CashView* _view;
    Game::Core::Inject::Context _context;
    Game::Core::Inject::Injector _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::CashState>> _stateManager;
};

}  // namespace Game::Level::Cash
