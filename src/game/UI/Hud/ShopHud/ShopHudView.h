#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "game/Core/Observer/OneListener.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/Hud/ShopHud/ShopProductView.h"

namespace Game::UI::Hud::ShopHud {

// The shop: its products for a rewarded ad and the close button. It tells its mediator when the
// application comes back to the front, so that the count-downs follow the wall clock.
class ShopHudView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button& CloseBtn() const;
    std::vector<ShopProductView*> ProductForAds() const;

    Game::Core::Observer::OneListener<> ON_APPLICATION_FOCUS;

    Engine::Scene::Ref<Engine::UI::Button> _closeBtn;
    std::vector<Engine::Scene::Ref<ShopProductView>> _productForAds;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnFocus(bool focus);
};

}  // namespace Game::UI::Hud::ShopHud
