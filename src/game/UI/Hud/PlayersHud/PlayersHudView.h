#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/UI/Core/BaseHudWithModel.h"
#include "game/UI/ScrollView.h"

namespace Game::UI::Hud::PlayersHud {

// The players gallery: the list of characters, the live picture of the one being previewed, its
// select button and, for a locked one, what unlocks it. The model is the previewed character.
class PlayersHudView : public Core::BaseHudWithModel<Level::Player::PlayerModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button& CloseButton() const;
    Engine::UI::Button& SelectButton() const;
    Engine::UI::RawImage& RawImage() const;
    ScrollView& PlayersScroll() const;
    bool IsMessageShown() const { return _messageHolder && _messageHolder->ActiveSelf(); }
    const std::string& MessageText() const;

    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    Engine::Scene::Ref<Engine::UI::RawImage> _rawImage;
    Engine::Scene::Ref<ScrollView> _playersScroll;
    Engine::Scene::Ref<Engine::UI::Button> _selectButton;
    Engine::Scene::Ref<Engine::Scene::GameObject> _messageHolder;
    Engine::Scene::Ref<Engine::UI::Text> _messageText;

protected:
    void OnModelChanged(Level::Player::PlayerModel* model) override;
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace Game::UI::Hud::PlayersHud
