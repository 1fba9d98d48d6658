#pragma once

#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/ItemFillBarView.h"

namespace Game::Level::Entity::Reception {

// A reception desk: the spot where the guest at the head of the queue is served. Its fill bar
// shows the service left and is visible only while some is.
class ItemReceptionController : public Core::ItemController {
public:
    ItemReceptionController(Engine::Scene::Transform* transform, float radius, Domain::ItemType type,
                            Core::ItemFillBarView* view);

    Core::ItemFillBarView* View() const { return _view; }

private:
    Core::ItemFillBarView* _view;
};

}  // namespace Game::Level::Entity::Reception
