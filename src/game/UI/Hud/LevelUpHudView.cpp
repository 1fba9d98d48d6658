/*
 * Writes the reached level and its reward into the panel's texts and gives access to the close
 * button; paying the reward is left to the caller.
 */
#include "game/UI/Hud/LevelUpHudView.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "game/GameConstants.h"

namespace Game::UI::Hud {

void LevelUpHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<LevelUpHudView>("LevelUpHudView")
        .Required("_closeButton", &LevelUpHudView::_closeButton)
        .Required("_lvlText", &LevelUpHudView::_lvlText)
        .Required("_rewardText", &LevelUpHudView::_rewardText);
}

Engine::UI::Button& LevelUpHudView::CloseButton() const {
    // The button is returned by reference, so a missing one must throw. The setters below simply
    // skip a missing text.
    if (!_closeButton)
        throw std::logic_error("LevelUpHudView " + Owner().Path() + ": _closeButton is not set");
    return *_closeButton;
}

void LevelUpHudView::SetLvl(int lvl) {
    if (_lvlText) _lvlText->SetText(std::to_string(lvl));
}

void LevelUpHudView::SetReward(int reward) {
    if (_rewardText)
        _rewardText->SetText(std::string(GameConstants::CashIcon) + " " + std::to_string(reward));
}

}  // namespace Game::UI::Hud
