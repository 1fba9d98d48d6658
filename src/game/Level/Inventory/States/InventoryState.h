#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Level/Inventory/InventoryController.h"

namespace Game::Level::Inventory::States {

// A state of one supply item; `_inventory` is the item whose child context injects it.
class InventoryState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    InventoryController* _inventory = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &InventoryState::_inventory)
};

}  // namespace Game::Level::Inventory::States
