#pragma once

#include "game/Level/Entity/Loader/States/LoaderState.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Loader::States {

// Out of sight until the loader's area is bought and the hotel progress reaches its target.
class LoaderHiddenState final : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnProgressChanged(int progress);
    void OnAreaPurchased(Area::AreaController* area);
};

}  // namespace Game::Level::Entity::Loader::States
