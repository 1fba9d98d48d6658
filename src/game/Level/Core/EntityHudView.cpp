/*
 * Writes an entity's sign: one line of information and one of price, both derived from a snapshot
 * of the model's values. Model changes go through Values::Of to Redraw, while the icons change
 * only through the three step methods, so the caller has to keep them in line with the texts.
 */
#include "game/Level/Core/EntityHudView.h"

#include <cctype>

#include "engine/Scene/GameObject.h"
#include "game/GameConstants.h"
#include "game/Utils/MathUtil.h"

namespace Game::Level::Core {

namespace {

std::string CashText(int amount) {
    return std::string(GameConstants::CashIcon) + " " + Utils::MathUtil::NiceCash(amount);
}

// Areas and the elevator wait for a hotel level instead of offering an upgrade.
bool WaitsForLevel(Domain::EntityType type) {
    return type == Domain::EntityType::Area || type == Domain::EntityType::Elevator;
}

}  // namespace

void EntityHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<EntityHudView>("EntityHudView")
        .Field("_lockedIcon", &EntityHudView::_lockedIcon)
        .Field("_purchaseIcon", &EntityHudView::_purchaseIcon)
        .Field("_updateIcon", &EntityHudView::_updateIcon)
        .Field("_infoText", &EntityHudView::_infoText)
        .Field("_priceText", &EntityHudView::_priceText);
}

// Filled by position: the order here must match the order of the fields in Values.
EntityHudView::Values EntityHudView::Values::Of(const EntityModel& model) {
    return {model.Type,          model.IsLocked,    model.IsPurchased, model.TargetPurchaseValue,
            model.PricePurchase, model.PriceUpdate, model.LvlNext};
}

void EntityHudView::OnModelChanged(EntityModel* model) {
    if (model) Redraw(Values::Of(*model));
}

void EntityHudView::Locked() {
    ShowIcons(true, false, false);
}

void EntityHudView::ReadyToPuchase() {
    ShowIcons(false, true, false);
}

void EntityHudView::ReadyToUpdate() {
    ShowIcons(false, false, true);
}

void EntityHudView::ShowIcons(bool locked, bool purchase, bool update) {
    // Icons left unset in the scene are skipped.
    if (_lockedIcon) _lockedIcon->SetActive(locked);
    if (_purchaseIcon) _purchaseIcon->SetActive(purchase);
    if (_updateIcon) _updateIcon->SetActive(update);
}

std::string EntityHudView::InfoText(const Values& values) {
    // Tested first, so a bought entity shows its upgrade whatever its lock says.
    if (values.IsPurchased) {
        if (values.Type == Domain::EntityType::Cleaner) return "SPEED";
        if (values.Type == Domain::EntityType::Reception) return "RECEPTIONIST";
        // Levels count from 0 but are shown from 1: LvlNext 1 reads "LVL 2". At the maximum
        // LvlNext equals Lvl, so the current level is shown.
        return "LVL " + std::to_string(values.LvlNext + 1);
    }
    if (WaitsForLevel(values.Type)) {
        // For a locked area or elevator the target is the hotel level to reach.
        if (values.IsLocked) return "LEVEL " + std::to_string(values.TargetPurchaseValue);
        return values.Type == Domain::EntityType::Area ? "NEW AREA" : "NEW HOTEL";
    }
    std::string info(ToString(values.Type));
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    for (char& c : info) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return info;
}

std::string EntityHudView::PriceText(const Values& values) {
    if (values.IsPurchased) return CashText(values.PriceUpdate);
    // While a hotel level is awaited there is nothing to pay yet, so the price stays blank.
    if (WaitsForLevel(values.Type) && values.IsLocked) return "";
    return CashText(values.PricePurchase);
}

void EntityHudView::Redraw(const Values& values) {
    // Both texts are kept even when a widget is missing, so Info and Price still answer.
    _info = InfoText(values);
    _price = PriceText(values);
    if (_infoText) _infoText->SetText(_info);
    if (_priceText) _priceText->SetText(_price);
}

}  // namespace Game::Level::Core
