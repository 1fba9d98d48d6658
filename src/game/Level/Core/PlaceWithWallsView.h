#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/PlaceView.h"

namespace Game::Level::Core {

// A place with outer walls and two sets of wall pieces: those shown while it is hidden and those
// shown once it is bought. The sets are collected from below their holders when the view awakes.
class PlaceWithWallsView : public PlaceView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    int CameraAngleSign() const { return _cameraAngleSign; }
    ConstructionItemView* OutsideWalls() const { return _outsideWalls; }
    const std::vector<ConstructionItemView*>& WallsHiddenState() const { return _wallsHiddenState; }
    const std::vector<ConstructionItemView*>& WallsPurchasedState() const { return _wallsPurchasedState; }

    void HideWallsHiddenState();
    void UpdateWallsHiddenState(int lvl);
    void HideWallsPurchasedState();
    void UpdateWallsPurchasedState(int lvl);

    int _cameraAngleSign = 0;
    Engine::Scene::Ref<ConstructionItemView> _outsideWalls;
    Engine::Scene::Ref<Engine::Scene::GameObject> _wallsHiddenStateHolder;
    Engine::Scene::Ref<Engine::Scene::GameObject> _wallsPurchasedStateHolder;

protected:
    std::vector<ConstructionItemView*> _wallsHiddenState;
    std::vector<ConstructionItemView*> _wallsPurchasedState;
};

}  // namespace Game::Level::Core
