#pragma once

#include "game/Level/Entity/Utility/States/UtilityState.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Utility::States {

// The store is not there yet: placeholder walls stand in its place until its area is bought and
// the progress reaches its target.
class UtilityHiddenState final : public UtilityState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void Check(int progress);
    void OnProgressChanged(int progress);
    void OnAreaPurchased(Area::AreaController* area);
    void OnLvlChanged(int lvl);
};

}  // namespace Game::Level::Entity::Utility::States
