#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Config/ShopProduct/ShopProductWithScenarioConfig.h"
#include "game/Core/Observer/OneListener.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud::ShopHud {

// One product of the shop: its title, what it gives, and the button with its price (the ads icon
// and "FREE" while available, the count-down while it cools down).
class ShopProductView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    const Config::ShopProduct::ShopProductWithScenarioConfig& Config() const { return _config; }
    Engine::UI::Text* PriceText() const { return _priceText.Get(); }
    Engine::UI::Button* Button() const { return _button.Get(); }

    // Title, the given price, and for a cash product its amount in green.
    void Initialize(const std::string& price);
    void SetInteractable(bool on);
    bool IsInteractable() const;

    Game::Core::Observer::OneListener<std::string> ON_CLICK;  // the product's ID

    Config::ShopProduct::ShopProductWithScenarioConfig _config;
    Engine::Scene::Ref<Engine::UI::Button> _button;
    Engine::Scene::Ref<Engine::UI::Text> _titleText;
    Engine::Scene::Ref<Engine::UI::Text> _amountText;
    Engine::Scene::Ref<Engine::UI::Text> _priceText;
    Engine::Scene::Ref<Engine::UI::Image> _imageRim;
    Engine::Scene::Ref<Engine::UI::Image> _imageBG;
    Engine::Scene::Ref<Engine::Scene::GameObject> _imageFade;
    glm::vec4 _inactiveColor{0.55f, 0.55f, 0.55f, 1.0f};
    glm::vec4 _inactiveColorRim{0.4f, 0.4f, 0.4f, 1.0f};

    void Awake() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    static constexpr const char* _cashPattern = "{0} {1}";
    void OnButtonClick();

    glm::vec4 _imageRimActiveColor{1.0f};
    glm::vec4 _imageBGActiveColor{1.0f};
};

}  // namespace Game::UI::Hud::ShopHud
