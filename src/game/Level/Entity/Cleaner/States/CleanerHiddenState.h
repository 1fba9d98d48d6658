#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerState.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Cleaner::States {

// Out of sight until the cleaner's area is bought and the hotel progress reaches its target.
class CleanerHiddenState final : public CleanerState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnProgressChanged(int progress);
    void OnAreaPurchased(Area::AreaController* area);
};

}  // namespace Game::Level::Entity::Cleaner::States
