/*
 * Declares a gallery slot that ties a character model to the widgets showing it and to a listener
 * for presses. The model is set through the base class and drawn by OnModelChanged; a press
 * reaches OnButtonClick, which hands the current model to ON_CLICK.
 */
#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/UI/Core/BaseHudWithModel.h"
#include "game/UI/ScrollView.h"

namespace Game::UI::Hud::PlayersHud {

// One character in the gallery: its name, its icon, a mark on the chosen one and its attributes.
// Pressing it previews the character.
class PlayerSlotView : public Core::BaseHudWithModel<Level::Player::PlayerModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The gallery's mediator adds its handler after setting the model and removes it before
    // destroying the slot.
    Game::Core::Observer::OneListener<Level::Player::PlayerModel*> ON_CLICK;

    ScrollView* AttributesScroll() const { return _attributesScroll.Get(); }
    Engine::UI::Button* Button() const { return _button.Get(); }
    // Reads the mark's own active flag, so it can be true while a parent object is hidden.
    bool IsSelectedShown() const { return _selectedText && _selectedText->ActiveSelf(); }

    void OnButtonClick();

    Engine::Scene::Ref<Engine::UI::Text> _labelText;
    // Switched on and off as a whole object; its content is not changed here.
    Engine::Scene::Ref<Engine::Scene::GameObject> _selectedText;
    Engine::Scene::Ref<Engine::UI::Image> _icon;
    Engine::Scene::Ref<Engine::UI::Button> _button;
    Engine::Scene::Ref<ScrollView> _attributesScroll;

protected:
    void OnModelChanged(Level::Player::PlayerModel* model) override;
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Game::UI::Hud::PlayersHud
