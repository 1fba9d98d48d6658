/*
 * Counts a spot's Duration down on every timer tick, reports the spot finished and sends the
 * cleaner home. The countdown lives in the spot's model, so SetChanged() after each step marks the
 * new value for whatever follows that model.
 */
#include "game/Level/Entity/Cleaner/States/CleanerCleaningState.h"

#include <memory>
#include <stdexcept>

#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerWalkHomeState.h"

namespace Game::Level::Entity::Cleaner::States {

CleanerCleaningState::CleanerCleaningState(Core::ItemController* item) : _item(item) {
    if (item == nullptr) throw std::invalid_argument("a cleaner cleans a spot");
}

void CleanerCleaningState::Initialize() {
    CleanerUpdateState::Initialize();
    auto& unit = _cleaner->UnitView();
    unit.SetAgentEnabled(false);
    unit.Clean();
    _timer->TICK.Add({this, &CleanerCleaningState::OnTick});
}

void CleanerCleaningState::Dispose() {
    CleanerUpdateState::Dispose();
    _timer->TICK.Remove({this, &CleanerCleaningState::OnTick});
}

void CleanerCleaningState::OnTick() {
    auto& model = _item->Model();
    // With 0.5 left and ticks of 0.2, the third tick brings it below zero and ends the work.
    model.Duration -= _timer->DeltaTime();
    model.SetChanged();
    if (model.Duration > 0.0f) return;
    // The switch disposes this state; the cleaner outlives it.
    CleanerController* cleaner = _cleaner;
    // Finishing comes before the switch, while this state and its _item still exist.
    _item->FireItemFinished();
    cleaner->SwitchToState(std::make_unique<CleanerWalkHomeState>());
}

}  // namespace Game::Level::Entity::Cleaner::States
