/*
 * Starts one endless scale tween on the chosen rectangle when the component starts.
 */
#include "game/UI/PelkScaleAnim.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenRunner.h"
#include "game/Logger/Log.h"

namespace Game::UI {

void PelkScaleAnim::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PelkScaleAnim>("PelkScaleAnim")
        .Field("targetUI", &PelkScaleAnim::targetUI)
        .Field("popScale", &PelkScaleAnim::popScale)
        .Field("duration", &PelkScaleAnim::duration);
}

void PelkScaleAnim::OnStart() {
    // The owner's rectangle is kept in targetUI, so the rest of the method handles both cases
    // alike.
    if (!targetUI) targetUI = Owner().GetComponent<Engine::UI::RectTransform>();
    if (!targetUI) {
        Logger::Log::Error("PelkScaleAnim " + Owner().Path() + ": no rectangle to animate");
        return;
    }
    // Yoyo runs each second loop backwards: with the default duration a swell and a shrink take
    // one second together.
    Engine::Runtime::Of(*this)
        .GetTweens()
        .Scale(targetUI->GetTransform(), popScale, duration)
        .SetEase(Engine::Tween::Ease::OutQuad)
        .SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

}  // namespace Game::UI
