#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Config/PlayerConfig/AttributeType.h"
#include "game/Config/PlayerConfig/PlayerConfig.h"
#include "game/Config/PlayerConfig/PlayerIndex.h"
#include "game/Config/PlayerConfig/UnitSexType.h"
#include "game/Core/Observer/Observable.h"
#include "game/Level/Player/AttributeModel.h"
#include "game/Level/Player/UnlockConditionModel.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Inventory {
class InventoryController;
}

namespace Game::Level::Player {

// One playable character: its look, its unlock state and its attributes (fixed for the session),
// and the supplies it carries.
class PlayerModel : public Game::Core::Observer::Observable {
public:
    PlayerModel(const Config::PlayerConfig::PlayerConfig& config, const Config::GameConfig& gameConfig,
                Managers::GameManager& gameManager);

    // Throw std::out_of_range when the configuration has no record of that attribute.
    float WalkSpeed() const;
    float RotateSpeed() const;
    // Truncated toward zero: 2.9 carries 2.
    int Capacity() const;

    bool HasInventorySpace() const { return static_cast<int>(Inventories.size()) < Capacity(); }
    bool HasInventory() const { return !Inventories.empty(); }

    Config::PlayerConfig::PlayerIndex Index;
    std::string BodyMesh;
    Config::PlayerConfig::UnitSexType Sex;
    std::string Label;
    std::string Icon;
    bool IsSelected = false;
    UnlockConditionModel UnlockModel;
    std::map<Config::PlayerConfig::AttributeType, std::unique_ptr<AttributeModel>> Attributes;
    // Bottom of the stack first; the supply module owns them.
    std::vector<Inventory::InventoryController*> Inventories;

private:
    float AttributeValue(Config::PlayerConfig::AttributeType type) const;
};

}  // namespace Game::Level::Player
