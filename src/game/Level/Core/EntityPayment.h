#pragma once

#include <glm/glm.hpp>

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Core {

class EntityModel;
class ItemController;

// Paying into a buy or upgrade spot, the same for every kind of place: one step per frame of the
// smaller of the wallet and 10, whatever price remains. The last step may take the price below 0;
// nothing is refunded. The price still owed lives only in the model.
class EntityPayment {
public:
    // One frame's step into `price` (the model's PricePurchase or PriceUpdate): the amount leaves the
    // wallet (saved at once), comes off the price, and a bill flies to `flyTo`. Returns false, with
    // nothing changed, when the wallet is empty.
    static bool PayStep(Managers::GameManager& gameManager, EntityModel& model, int& price, glm::vec3 flyTo);

    // An upgrade may be paid for: not at the end of the level table, and the hotel progress has
    // reached the upgrade's target.
    static bool IsUpdateOffered(const Managers::GameManager& gameManager, const EntityModel& model);

    // The price is paid: the spot closes and the place is saved as bought and read back.
    static void CompletePurchase(Managers::GameManager& gameManager, EntityModel& model,
                                 ItemController& spot);
    // The upgrade is paid: the spot closes, the next level is saved and the model takes its values.
    static void CompleteUpdate(Managers::GameManager& gameManager, EntityModel& model, ItemController& spot);

    // The player stops on the spot it just paid into (or that refused it) until the joystick is
    // touched again.
    static void PausePlayer(Managers::GameManager& gameManager);
};

}  // namespace Game::Level::Core
