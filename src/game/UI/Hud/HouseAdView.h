#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Game::UI::Hud {

// Draws what the local ad network puts on the screen, in the window and headless alike: the house
// ad card of a full-screen ad (its count-down, then its close button) over everything, and the
// banner strip at the bottom. It asks the network every frame; without one it shows nothing.
class HouseAdView : public Engine::Scene::Component {
public:
    HouseAdView() { WantUpdates(kUpdate); }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::Ref<Engine::Scene::GameObject> _card;
    Engine::Scene::Ref<Engine::UI::Image> _cardImage;
    Engine::Scene::Ref<Engine::UI::Text> _titleText;
    Engine::Scene::Ref<Engine::UI::Text> _bodyText;
    Engine::Scene::Ref<Engine::UI::Text> _countdownText;
    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    Engine::Scene::Ref<Engine::UI::Button> _cardButton;
    Engine::Scene::Ref<Engine::Scene::GameObject> _banner;
    Engine::Scene::Ref<Engine::UI::Image> _bannerImage;
    Engine::Scene::Ref<Engine::UI::Text> _bannerText;

    // The close button of the card on the screen and allowed to close it, or nullptr.
    Engine::UI::Button* ClosableButton() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnClose();
    void OnCardClick();
};

}  // namespace Game::UI::Hud
