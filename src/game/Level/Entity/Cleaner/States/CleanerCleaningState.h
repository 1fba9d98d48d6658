#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerUpdateState.h"

namespace Game::Level::Entity::Cleaner::States {

// Works a spot off over the spot's own countdown (set by its owner), then walks home.
class CleanerCleaningState final : public CleanerUpdateState {
public:
    // `item` outlives the work.
    explicit CleanerCleaningState(Core::ItemController* item);

    void Initialize() override;
    void Dispose() override;

    Core::ItemController* Item() const { return _item; }

private:
    void OnTick();

    Core::ItemController* _item;
};

}  // namespace Game::Level::Entity::Cleaner::States
