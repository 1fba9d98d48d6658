#pragma once

#include <string>

#include "game/Level/Core/ItemController.h"

namespace Game::Level::Entity::Toilet {

class ItemToiletCabineView;

// A toilet cabin: serves VisitsCountMax visits on one paper supply. Its view's fill bar shows the
// spot's model (the delivery of a new supply).
class ItemToiletController : public Core::ItemController {
public:
    // `view` is the cabin's scene view and must outlive the cabin.
    ItemToiletController(Engine::Scene::Transform* transform, float radius, Domain::ItemType type,
                         ItemToiletCabineView* view, std::string id, int area);

    // The cabin has paper.
    bool IsAvailable() const { return VisitsCount < VisitsCountMax; }

    std::string ID;
    float StayDuration = 0.0f;  // seconds of a visit
    int VisitsCount = 0;        // since the last paper delivery
    int VisitsCountMax = 0;
    // The cabin's scene view: where the guest stands, and the door.
    ItemToiletCabineView* View = nullptr;
};

}  // namespace Game::Level::Entity::Toilet
