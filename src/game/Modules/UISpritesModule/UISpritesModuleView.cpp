/*
 * Sends icons from a pool in timed batches and counts their arrivals. Each call adds a routine
 * that Update advances by frame time; every icon it spawns is tracked in _flying until
 * OnMoveComplete returns it to the pool. _count and _displayed are shared by all batches in
 * flight, so completion is reported for them together.
 */
#include "game/Modules/UISpritesModule/UISpritesModuleView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Modules/UISpritesModule/SpriteView.h"

namespace Game::Modules::UISpritesModule {

UISpritesModuleView::UISpritesModuleView() {
    WantUpdates(kUpdate);
}

void UISpritesModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UISpritesModuleView>("UISpritesModuleView")
        .Required("_progressSprite", &UISpritesModuleView::_progressSprite)
        .Required("_progressSpritePool", &UISpritesModuleView::_progressSpritePool);
}

glm::vec2 UISpritesModuleView::EndPosition() const {
    if (!_progressSprite)
        throw std::logic_error("UISpritesModuleView " + Owner().Path() + ": no _progressSprite");
    return _progressSprite->PivotPosition();
}

void UISpritesModuleView::ShowParticles(int count, const glm::vec2& startPosition) {
    CoroutineShowParticles(count, startPosition);
}

void UISpritesModuleView::CoroutineShowParticles(int count, const glm::vec2& startPosition) {
    if (count < 1) return;
    // A new batch starts the count afresh; one that joins a batch in flight adds to it, so that no
    // icon of either is left uncounted.
    if (!IsRunning()) {
        _displayed = 0;
        _count = 0;
    }
    _count += count;
    _routines.push_back({count, startPosition, 0.0f});
    // A step of zero seconds sends the first icon within this call, since a new routine starts
    // with no wait.
    StepRoutines(0.0f);
}

void UISpritesModuleView::Update() {
    if (_routines.empty()) return;
    StepRoutines(Engine::Runtime::Of(*this).FrameDeltaSeconds());
}

void UISpritesModuleView::StepRoutines(float dt) {
    // Spawning may start nothing new here, but index access keeps to the routines of this step.
    const std::size_t n = _routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        _routines[i].wait -= dt;
        // Catches up after a long frame: with 0.1 seconds left to wait and a frame of 0.25, the
        // wait goes to -0.15, -0.05 and 0.05, so two icons leave.
        while (_routines[i].left > 0 && _routines[i].wait <= 0.0f) {
            --_routines[i].left;
            _routines[i].wait += _spawnDelay;
            const glm::vec2 start = _routines[i].startPosition;
            Spawn(start);
        }
    }
    // The wait after the last icon ends the routine.
    std::erase_if(_routines, [](const Routine& r) { return r.left == 0 && r.wait <= 0.0f; });
}

void UISpritesModuleView::Spawn(const glm::vec2& startPosition) {
    if (!_progressSpritePool)
        throw std::logic_error("UISpritesModuleView " + Owner().Path() + ": no _progressSpritePool");
    SpriteView* icon = _progressSpritePool->Get<SpriteView>();
    if (!icon) throw std::logic_error("the progress icon pool of " + Owner().Path() + " gives no SpriteView");
    icon->Place(startPosition);
    icon->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Only x and y of the random point are used, which scatters the icons over a disc of
    // _spriteRadius around the start.
    const glm::vec3 scatter = Engine::Runtime::Of(*this).GetRandom().InsideUnitSphere() * _spriteRadius;
    const glm::vec2 endIntro = startPosition + glm::vec2(scatter.x, scatter.y);
    icon->ON_MOVE_COMPLETE.Add({this, &UISpritesModuleView::OnMoveComplete});
    _flying.push_back(icon);
    icon->DoIntroAnimation(endIntro, EndPosition());
}

void UISpritesModuleView::OnMoveComplete(SpriteView* icon) {
    icon->ON_MOVE_COMPLETE.Remove({this, &UISpritesModuleView::OnMoveComplete});
    std::erase(_flying, icon);
    // The listener runs before this icon is counted, so IsRunning still holds, and a batch started
    // from it joins this one instead of resetting the counters.
    ON_ONE_FINISHED.Invoke();
    _progressSpritePool->Release(icon);
    ++_displayed;
    if (_displayed == _count) ON_ALL_FINISHED.Invoke(_displayed);
}

int UISpritesModuleView::StopParticles() {
    // Has to be read before the counters are cleared. It covers unsent and flying icons alike: of
    // 5 icons with 2 arrived, 2 flying and 1 unsent, the answer is 3.
    const int notArrived = _count - _displayed;
    _routines.clear();
    std::vector<SpriteView*> flying = std::move(_flying);
    _flying.clear();
    for (SpriteView* icon : flying) {
        icon->ON_MOVE_COMPLETE.Remove({this, &UISpritesModuleView::OnMoveComplete});
        if (_progressSpritePool) _progressSpritePool->Release(icon);
    }
    _displayed = 0;
    _count = 0;
    return notArrived;
}

}  // namespace Game::Modules::UISpritesModule
