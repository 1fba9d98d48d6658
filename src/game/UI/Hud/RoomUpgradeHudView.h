#pragma once

#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/Hud/RoomSlotView.h"

namespace Game::UI::Hud {

// The sheet shown after a room upgrade, where the room's interior look is chosen. It has no close
// button: choosing a look is the only way out.
class RoomUpgradeHudView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The template each look's slot is cloned from; kept inactive in the scene.
    RoomSlotView* RoomSlotPrefab() const { return _roomSlotPrefab.Get(); }
    // Where the slots are cloned to (the grid).
    Engine::Scene::GameObject* Container() const { return _container.Get(); }
    Engine::UI::Text* LvlText() const { return _lvlText.Get(); }

    // Levels count from 0 in the model and from 1 on screen.
    void SetLvl(int lvl);

    Engine::Scene::Ref<RoomSlotView> _roomSlotPrefab;
    Engine::Scene::Ref<Engine::UI::Text> _lvlText;
    Engine::Scene::Ref<Engine::Scene::GameObject> _container;

    static constexpr const char* _lvlWord = "Level ";

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace Game::UI::Hud
