/*
 * Fills one product card from its config and switches it between an active and a greyed look.
 * Awake keeps the scene's colours, Initialize writes the texts, and SetInteractable later swaps
 * between the kept and the inactive colours. While the view is active, a press of the button goes
 * out through ON_CLICK with the product's ID.
 */
#include "game/UI/Hud/ShopHud/ShopProductView.h"

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/GameConstants.h"
#include "game/Utils/ColorUtil.h"

namespace Game::UI::Hud::ShopHud {

using Config::ShopProduct::ShopProductReward;

void ShopProductView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ShopProductView>("ShopProductView")
        .Required("_config", &ShopProductView::_config)
        .Required("_button", &ShopProductView::_button)
        .Required("_titleText", &ShopProductView::_titleText)
        .Field("_amountText", &ShopProductView::_amountText)
        .Required("_priceText", &ShopProductView::_priceText)
        .Field("_imageRim", &ShopProductView::_imageRim)
        .Field("_imageBG", &ShopProductView::_imageBG)
        .Field("_imageFade", &ShopProductView::_imageFade)
        .Field("_inactiveColor", &ShopProductView::_inactiveColor)
        .Field("_inactiveColorRim", &ShopProductView::_inactiveColorRim);
}

void ShopProductView::Awake() {
    // These must be read before SetInteractable(false) paints the images, or the grey would be
    // kept as the active colour.
    if (_imageRim) _imageRimActiveColor = _imageRim->Color();
    if (_imageBG) _imageBGActiveColor = _imageBG->Color();
}

void ShopProductView::Initialize(const std::string& price) {
    if (_titleText) _titleText->SetText(_config.Title);
    if (_priceText) _priceText->SetText(price);
    // A cash amount of 500 reads as the icon, a space and 500, wrapped in the colour 00FF00FF. A
    // cash product without an amount text takes neither branch, so its title stays where the scene
    // put it.
    if (_config.Reward == ShopProductReward::Cash && _amountText) {
        _amountText->SetText(Utils::ColorUtil::ColorString(
            std::string(GameConstants::CashIcon) + " " + std::to_string(_config.Amount), {0.0f, 1.0f, 0.0f, 1.0f}));
    } else if (_amountText && _titleText) {
        // Without an amount under it the title stands in the middle of the card, not over a blank line.
        if (auto* rect = _titleText->Owner().GetComponent<Engine::UI::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
    }
}

void ShopProductView::SetInteractable(bool on) {
    if (_button) _button->SetInteractable(on);
    if (_imageRim) _imageRim->SetColor(on ? _imageRimActiveColor : _inactiveColorRim);
    if (_imageBG) _imageBG->SetColor(on ? _imageBGActiveColor : _inactiveColor);
    if (_imageFade) _imageFade->SetActive(on);
}

bool ShopProductView::IsInteractable() const {
    // A card without a button counts as not interactable, whatever SetInteractable was last given.
    return _button && _button->Interactable();
}

void ShopProductView::OnActivate() {
    if (_button) _button->onClick.Add({this, &ShopProductView::OnButtonClick});
}

void ShopProductView::OnDeactivate() {
    if (_button) _button->onClick.Remove({this, &ShopProductView::OnButtonClick});
}

void ShopProductView::OnButtonClick() {
    // The ID lets one handler tell several cards apart.
    ON_CLICK.Invoke(_config.ID);
}

}  // namespace Game::UI::Hud::ShopHud
