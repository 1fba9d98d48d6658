/*
 * Turns one attribute of a character into the icon, label and value text of a gallery cell.
 * OnModelChanged fills the widgets, ValueText picks the layout, and Fill and FormatFloat build the
 * pieces.
 */
#include "game/UI/Hud/PlayersHud/AttributeSlotView.h"

#include <charconv>

#include "game/Utils/ColorUtil.h"

namespace Game::UI::Hud::PlayersHud {
namespace {

// Replaces the first {0} and then the first {1}. The second search runs over text that already
// contains zero, so zero must not hold a {1} itself.
std::string Fill(std::string_view format, std::string_view zero, std::string_view one = {}) {
    std::string text(format);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, zero);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, one);
    return text;
}

}  // namespace

void AttributeSlotView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<AttributeSlotView>("AttributeSlotView")
        .Field("_icon", &AttributeSlotView::_icon)
        .Field("_labelText", &AttributeSlotView::_labelText)
        .Required("_valueText", &AttributeSlotView::_valueText);
}

std::string AttributeSlotView::FormatFloat(float value) {
    char text[32];
    // to_chars writes no terminating null, so the string is cut at result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string AttributeSlotView::ValueText(const Level::Player::AttributeModel& model) {
    const std::string value = FormatFloat(model.Value());
    // The negated test sends a zero, negative or NaN bonus to the plain form. With a value of 3.5
    // and a bonus of 0.5 the result is 3.5, then a green +0.5 in brackets.
    if (!(model.AddValue > 0.0f)) return Fill(_valueFormat, value);
    const std::string bonus = Utils::ColorUtil::ColorString(
        Fill(_addValueFormat, FormatFloat(model.AddValue)), {0.0f, 1.0f, 0.0f, 1.0f});
    return Fill(_valueAddValueFormat, value, bonus);
}

void AttributeSlotView::OnModelChanged(Level::Player::AttributeModel* model) {
    if (!model) return;
    if (_icon) _icon->SetSprite(model->Icon);
    if (_labelText) _labelText->SetText(model->Label);
    if (_valueText) _valueText->SetText(ValueText(*model));
}

}  // namespace Game::UI::Hud::PlayersHud
