/*
 * Carries out payment for purchases and upgrades: PayStep moves money from the wallet into a
 * price, and the Complete methods close the spot and store the result. PayStep does not test
 * whether the price is paid off; that decision, and the call to the matching Complete method,
 * belong to the caller.
 */
#include "game/Level/Core/EntityPayment.h"

#include <memory>
#include <stdexcept>

#include "game/Level/Core/EntityModel.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/States/PlayerPauseState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {

bool EntityPayment::PayStep(Managers::GameManager& gameManager, EntityModel& model, int& price,
                            glm::vec3 flyTo) {
    auto& wallet = gameManager.Wallet;
    if (wallet.Cash() <= 0) return false;
    // At most one step of 10, so the narrowing is exact.
    const int amount = static_cast<int>(wallet.Take(ItemController::GetAmount(wallet.Cash()), Domain::CashReason::Payment));
    // A price of 7 met by a step of 10 ends at -3, so completion has to be tested as 0 or less.
    price -= amount;
    // The price is changed through a reference, which the model cannot notice by itself.
    model.SetChanged();
    gameManager.FireFlyToRemoveCash(flyTo);
    return true;
}

bool EntityPayment::IsUpdateOffered(const Managers::GameManager& gameManager, const EntityModel& model) {
    // Relies on IsMaxed and the target as last set by UpdateModel.
    return !model.IsMaxed && gameManager.Model.LoadProgress() >= model.TargetUpdateProgress;
}

void EntityPayment::CompletePurchase(Managers::GameManager& gameManager, EntityModel& model,
                                     ItemController& spot) {
    spot.Model().Duration = 0.0f;
    gameManager.Model.SavePlaceIsPurchased(model.ID);
    model.IsPurchased = gameManager.Model.LoadPlaceIsPurchased(model.ID);
    model.SetChanged();
}

void EntityPayment::CompleteUpdate(Managers::GameManager& gameManager, EntityModel& model,
                                   ItemController& spot) {
    spot.Model().Duration = 0.0f;
    model.Lvl += 1;
    gameManager.Model.SavePlaceLvl(model.ID, model.Lvl);
    // Has to follow the raised Lvl, from which it derives LvlNext, the maxed mark and the next
    // price.
    model.UpdateModel();
}

void EntityPayment::PausePlayer(Managers::GameManager& gameManager) {
    // The play state makes the player before the modules; a payment without one is a wiring fault.
    if (gameManager.Player == nullptr) throw std::logic_error("no player to pause");
    gameManager.Player->SwitchToState(std::make_unique<Player::States::PlayerPauseState>());
}

}  // namespace Game::Level::Core
