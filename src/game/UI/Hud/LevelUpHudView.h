#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud {

// The panel of a new hotel level: the level reached, its cash reward and the button that claims it.
class LevelUpHudView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button& CloseButton() const;

    void SetLvl(int lvl);
    // The cash icon, a space and the amount: "<sprite=...> 250".
    void SetReward(int reward);

    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    Engine::Scene::Ref<Engine::UI::Text> _lvlText;
    Engine::Scene::Ref<Engine::UI::Text> _rewardText;

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace Game::UI::Hud
