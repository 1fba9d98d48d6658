#pragma once

#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/ItemReusableView.h"

namespace Game::Level::Entity::Room {

// A furniture spot of a room: cleaned after every stay. Its view shows the cleaning progress.
class ItemRoomController final : public Core::ItemController {
public:
    ItemRoomController(Engine::Scene::Transform* transform, float radius, Domain::ItemType type,
                       Core::ItemReusableView* view, int area);

    Core::ItemReusableView& View() const { return *_view; }

private:
    Core::ItemReusableView* _view;
};

}  // namespace Game::Level::Entity::Room
