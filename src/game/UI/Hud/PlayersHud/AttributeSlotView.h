#pragma once

#include <string>
#include <string_view>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Level/Player/AttributeModel.h"
#include "game/UI/Core/BaseHudWithModel.h"

namespace Game::UI::Hud::PlayersHud {

// One attribute of a character in the gallery: its icon, its name and its value, with the
// character's bonus in green after it.
class AttributeSlotView : public Core::BaseHudWithModel<Level::Player::AttributeModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    static constexpr std::string_view _addValueFormat = "+{0}";
    static constexpr std::string_view _valueFormat = "{0}";
    static constexpr std::string_view _valueAddValueFormat = "{0} ({1})";

    // "3.5 (<green>+0.5</green>)" with a bonus, "3" without.
    static std::string ValueText(const Level::Player::AttributeModel& model);
    // The shortest decimal form that reads back as the same float: 2.5, 3, 0.1.
    static std::string FormatFloat(float value);

    Engine::Scene::Ref<Engine::UI::Image> _icon;
    Engine::Scene::Ref<Engine::UI::Text> _labelText;
    Engine::Scene::Ref<Engine::UI::Text> _valueText;

protected:
    void OnModelChanged(Level::Player::AttributeModel* model) override;
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace Game::UI::Hud::PlayersHud
