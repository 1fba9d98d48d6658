/*
 * Carries the chosen spot from the search, through the walk, to the cleaning state, which receives
 * the same item on arrival.
 */
#include "game/Level/Entity/Cleaner/States/CleanerWalkToItemState.h"

#include <memory>
#include <stdexcept>

#include "engine/Scene/Transform.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerCleaningState.h"

namespace Game::Level::Entity::Cleaner::States {

namespace {

// Called while the base class is being constructed, so a null item throws before it is
// dereferenced. The position is taken once; the walk does not follow an item that moves.
glm::vec3 PositionOf(const Core::ItemController* item) {
    if (item == nullptr) throw std::invalid_argument("a cleaner walks to a spot");
    return item->Transform()->Position();
}

}  // namespace

CleanerWalkToItemState::CleanerWalkToItemState(Core::ItemController* item)
    : CleanerWalkState(PositionOf(item)), _item(item) {}

void CleanerWalkToItemState::OnReachDistance() {
    _cleaner->SwitchToState(std::make_unique<CleanerCleaningState>(_item));
}

}  // namespace Game::Level::Entity::Cleaner::States
