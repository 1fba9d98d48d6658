#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud {

// The screen shown while a hotel loads: the hotel's picture, a bar that fills, the game's version
// and the device's identifier.
class SplashScreenHudView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Image* Icon() const { return _icon.Get(); }
    Engine::UI::Image* FillBarImage() const { return _fillBarImage.Get(); }
    Engine::UI::Text* AppVersionText() const { return _appVersionText.Get(); }
    Engine::UI::Text* DeviceIDText() const { return _deviceIDText.Get(); }

    Engine::Scene::Ref<Engine::UI::Image> _icon;
    Engine::Scene::Ref<Engine::UI::Image> _fillBarImage;
    Engine::Scene::Ref<Engine::UI::Text> _appVersionText;
    Engine::Scene::Ref<Engine::UI::Text> _deviceIDText;

protected:
    // Shows the device's identifier.
    void OnActivate() override;
    void OnDeactivate() override {}
};

}  // namespace Game::UI::Hud
