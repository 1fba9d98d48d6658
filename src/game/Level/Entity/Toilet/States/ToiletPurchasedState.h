#pragma once

#include "game/Config/GameConfig.h"
#include "game/Level/Entity/Toilet/States/ToiletState.h"

namespace Game::Level::Core {
class ItemController;
}
namespace Game::Level::Entity::Toilet {
class ItemToiletController;
}

namespace Game::Level::Entity::Toilet::States {

// The working block: each cabin takes a guest, books the fee and the visit when the guest leaves,
// and once out of paper waits in the spot registry for a delivery. A freed or resupplied cabin
// calls the head of the queue.
class ToiletPurchasedState final : public ToiletState {
public:
    void Initialize() override;
    void Dispose() override;

    // Sends the guest at the head of the queue to the first free cabin, if both exist; at most one
    // guest per call.
    void CheckIfCustomerCanProceedToilet();

private:
    void SetCabineAvailable(ItemToiletController* item);
    // Out of paper: the used look, a delivery's fill bar, and a spot in the registry.
    void SetCabineUsed(ItemToiletController* item);
    void OnUnitLeftToiletCabine(Core::ItemController* item);
    void OnToiletPaperDelivered(Core::ItemController* item);
    void OnLvlChanged(int lvl);
    ItemToiletController* OwnCabine(Core::ItemController* item) const;

    Config::GameConfig* _config = nullptr;
    BELLHOP_INJECT(ToiletState, &ToiletPurchasedState::_config)
};

}  // namespace Game::Level::Entity::Toilet::States
