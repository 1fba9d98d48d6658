#pragma once

#include "game/Level/Inventory/States/InventoryState.h"

namespace Game::Level::Inventory::States {

// Carried or held: whoever holds the item moves it.
class InventoryIdleState final : public InventoryState {};

}  // namespace Game::Level::Inventory::States
