#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerWalkState.h"

namespace Game::Level::Entity::Cleaner::States {

// Walks to a spot it took out of the registry, then works on it.
class CleanerWalkToItemState final : public CleanerWalkState {
public:
    // `item` outlives the walk.
    explicit CleanerWalkToItemState(Core::ItemController* item);

    Core::ItemController* Item() const { return _item; }

protected:
    void OnReachDistance() override;

private:
    Core::ItemController* _item;
};

}  // namespace Game::Level::Entity::Cleaner::States
