/*
 * Holds the scene side of the supply store: its spots, config and furniture, and separate walls
 * for the revealed and the hidden store. The controller reads the spots, config and sign once
 * while it is built, so later edits to them do not reach its model, spot map or camera sign. The
 * hidden walls are kept as a list of their own, apart from the object that holds them.
 */
#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Config/UtilityConfig.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/EntityView.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Core/SceneRecord.h"

namespace Game::Level::Entity::Utility {

// The supply store: its spots, its furniture (shown once revealed), its outer walls and the
// placeholder pieces shown in its place while it is hidden.
class UtilityView : public Core::EntityView {
public:
    UtilityView() { _type = Domain::EntityType::Utility; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    int Sign() const { return _sign; }
    const std::vector<Engine::Scene::Ref<Core::ItemUtilityView>>& Items() const { return _items; }
    const Config::UtilityConfig& Config() const { return _config; }
    Engine::Scene::GameObject* MeshesHolder() const { return _meshesHolder; }
    Core::ConstructionItemView* OutsideWalls() const { return _outsideWalls; }
    const std::vector<Core::ConstructionItemView*>& WallsHiddenState() const { return _wallsHiddenState; }

    void HideWallsHiddenState();
    void UpdateWallsHiddenState(int lvl);

    int _sign = 0;
    // Each entry must be set and have a supply kind of its own, or building the controller throws.
    std::vector<Engine::Scene::Ref<Core::ItemUtilityView>> _items;
    Core::SceneRecord<Config::UtilityConfig> _config;
    Engine::Scene::Ref<Engine::Scene::GameObject> _meshesHolder;
    Engine::Scene::Ref<Core::ConstructionItemView> _outsideWalls;
    Engine::Scene::Ref<Engine::Scene::GameObject> _wallsHiddenStateHolder;

private:
    // Plain pointers: the view does not own these pieces.
    std::vector<Core::ConstructionItemView*> _wallsHiddenState;
};

}  // namespace Game::Level::Entity::Utility
