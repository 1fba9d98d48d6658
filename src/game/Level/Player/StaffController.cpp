/*
 * Raises the four staff events; each passes the controller itself, so a listener can tell which
 * member it hears from.
 */
#include "game/Level/Player/StaffController.h"

namespace Game::Level::Player {

void StaffController::FireStaffPurchased() {
    ON_PURCHASED.Invoke(this);
}

void StaffController::FireStaffArrivedToUtility() {
    ON_ARRIVED_TO_UTILITY.Invoke(this);
}

void StaffController::FireArrivedToItem() {
    ON_ARRIVED_TO_ITEM.Invoke(this);
}

void StaffController::FireArrivedHome() {
    ON_ARRIVED_HOME.Invoke(this);
}

}  // namespace Game::Level::Player
