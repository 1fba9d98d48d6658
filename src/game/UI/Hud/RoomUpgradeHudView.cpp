/*
 * Registers the sheet's scene references and writes the room's level on its label.
 */
#include "game/UI/Hud/RoomUpgradeHudView.h"

namespace Game::UI::Hud {

void RoomUpgradeHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<RoomUpgradeHudView>("RoomUpgradeHudView")
        .Required("_roomSlotPrefab", &RoomUpgradeHudView::_roomSlotPrefab)
        .Field("_lvlText", &RoomUpgradeHudView::_lvlText)
        .Required("_container", &RoomUpgradeHudView::_container);
}

void RoomUpgradeHudView::SetLvl(int lvl) {
    // The label is an optional field, so a sheet without one skips this; lvl 0 reads "Level 1".
    if (_lvlText) _lvlText->SetText(std::string(_lvlWord) + std::to_string(lvl + 1));
}

}  // namespace Game::UI::Hud
