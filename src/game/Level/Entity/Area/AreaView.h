#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Config/AreaConfig.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/EntityWithHudView.h"
#include "game/Level/Core/HotelWallView.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/SceneRecord.h"

namespace Game::Level::Entity::Area {

// One area of the hotel: its buy spot, its floors, the walls it shares with neighbours (hiding
// walls) and its own walls, each shown in the variant of the current hotel level.
class AreaView : public Core::EntityWithHudView {
public:
    AreaView() { _type = Domain::EntityType::Area; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    Core::ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }
    const Config::AreaConfig& Config() const { return _config; }
    const std::vector<Core::ConstructionItemView*>& FloorViews() const { return _floorViews; }
    const std::vector<Core::HotelWallView*>& HidingWallsViews() const { return _hidingWallsViews; }
    const std::vector<Core::ConstructionItemView*>& PermanentWallsViews() const {
        return _permanentWallsViews;
    }

    // The hiding walls below their holder as the scene has them now; usable before the view awakes
    // (a scene that is only loaded, not played).
    std::vector<Core::HotelWallView*> FindHidingWalls() const;

    void HideFloors();
    void HideHidingWalls();
    void HidePermanentWalls();
    void UpdateFloors(int lvl);
    void UpdateHidingWalls(int lvl);
    void UpdatePermanentWalls(int lvl);

    Engine::Scene::Ref<Core::ItemView> _itemBuyUpdateView;
    Core::SceneRecord<Config::AreaConfig> _config;
    Engine::Scene::Ref<Engine::Scene::GameObject> _floorsHolder;
    Engine::Scene::Ref<Engine::Scene::GameObject> _hidingWallsHolder;
    Engine::Scene::Ref<Engine::Scene::GameObject> _permanentWallsHolder;

private:
    std::vector<Core::ConstructionItemView*> HidingWallGroups() const;

    std::vector<Core::ConstructionItemView*> _floorViews;
    std::vector<Core::HotelWallView*> _hidingWallsViews;
    std::vector<Core::ConstructionItemView*> _permanentWallsViews;
};

}  // namespace Game::Level::Entity::Area
