/*
 * Binds the splash screen's widgets to their scene fields, with only the fill bar registered as
 * required, and writes the device's identifier on activation. The other widgets are handed out by
 * pointer for the caller to fill.
 */
#include "game/UI/Hud/SplashScreenHudView.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Game::UI::Hud {

void SplashScreenHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<SplashScreenHudView>("SplashScreenHudView")
        .Field("_icon", &SplashScreenHudView::_icon)
        .Required("_fillBarImage", &SplashScreenHudView::_fillBarImage)
        .Field("_appVersionText", &SplashScreenHudView::_appVersionText)
        .Field("_deviceIDText", &SplashScreenHudView::_deviceIDText);
}

void SplashScreenHudView::OnActivate() {
    // A bare world (tests) has no device.
    Engine::Scene::World* world = GetWorld();
    // The text is an optional field, so it is tested along with the world.
    if (_deviceIDText && world && world->GetRuntime())
        _deviceIDText->SetText(world->GetRuntime()->GetDevice().Identifier());
}

}  // namespace Game::UI::Hud
