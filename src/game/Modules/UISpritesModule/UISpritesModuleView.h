#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Core/Observer/OneListener.h"

namespace Game::Modules::UISpritesModule {

class SpriteView;

// Sends flying progress icons from a canvas point to the progress icon of the gameplay bar, one
// every _spawnDelay seconds of frame time, and counts them in.
//
// A batch started while another is still flying joins it: the icons are counted together, and
// ON_ALL_FINISHED comes once, when the last icon of either has arrived.
class UISpritesModuleView : public Core::Observer::BehaviourComponent {
public:
    UISpritesModuleView();
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // One icon arrived.
    Core::Observer::OneListener<> ON_ONE_FINISHED;
    // Every icon arrived; the argument is how many did.
    Core::Observer::OneListener<int> ON_ALL_FINISHED;

    // Starts count icons from a canvas point; the first leaves at once.
    void ShowParticles(int count, const glm::vec2& startPosition);
    void OnMoveComplete(SpriteView* icon);

    // Ends every batch at once: icons waiting or flying are given back to the pool without arriving.
    // Answers how many icons had not arrived.
    int StopParticles();

    // Icons arrived of the batch in flight, and icons in it.
    int Displayed() const { return _displayed; }
    int Count() const { return _count; }
    // Whether icons are waiting to leave or flying.
    bool IsRunning() const { return _displayed < _count; }
    // Where the icons end: the pivot of the progress icon, in canvas units.
    glm::vec2 EndPosition() const;

    static constexpr float _spawnDelay = 0.1f;
    static constexpr float _spriteRadius = 325.0f;

    Engine::Scene::Ref<Engine::UI::RectTransform> _progressSprite;
    Engine::Scene::Ref<Core::ComponentPoolFactory> _progressSpritePool;

    void Update() override;

private:
    struct Routine {
        int left = 0;  // icons still to send
        glm::vec2 startPosition{0.0f};
        float wait = 0.0f;  // seconds until the next one leaves
    };

    void CoroutineShowParticles(int count, const glm::vec2& startPosition);
    // Advances every routine by dt seconds.
    void StepRoutines(float dt);
    void Spawn(const glm::vec2& startPosition);

    std::vector<Routine> _routines;
    std::vector<SpriteView*> _flying;
    int _displayed = 0;
    int _count = 0;
};

}  // namespace Game::Modules::UISpritesModule
