#pragma once

#include <functional>

namespace Game::Managers {
class GameManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level::Units {
class UnitView;
}

namespace Game::Level::Core {

class EntityModel;
class EntityWithHudView;
class ItemController;

// The hiring and upgrading of a staff member (a cleaner or a loader) through its one buy spot: the
// same steps for both, driven by their states, which keep the subscriptions.
class StaffSpot {
public:
    // Every reference outlives the spot; `gameView` may be null (no camera to move).
    StaffSpot(Managers::GameManager& gameManager, UI::GameView* gameView, EntityModel& model,
              ItemController& spot, EntityWithHudView& view, Units::UnitView& unit,
              std::function<void()> playParticles);

    // The member's area is bought; an area the hotel lacks counts as not bought (the search logs it).
    bool IsAreaPurchased() const;
    bool IsPurchasable(int progress) const;

    // Neither the character nor the sign is seen.
    void Hide();
    // The spot takes payments for hiring: the sign shows the price, the character is not there yet.
    void OpenPurchase();
    void ClosePurchase();
    // One frame's payment into the hiring price. Answers true when it hired the member: the spot
    // is closed, the purchase saved, the particles played and the camera turned to the character.
    // The caller then moves the member on and calls AfterPaid.
    bool PayPurchase();

    // A hired member's spot offers the next upgrade whenever one is offered.
    void OpenUpdate();
    // Shows the sign and registers the spot exactly while an upgrade is offered at `progress`.
    void CheckIsUpdatable(int progress);
    // One frame's payment into the next upgrade; the new level applies at once to the model (the
    // speed of a walk under way stays). Pauses the player when the upgrade is complete.
    void PayUpdate();

    // After a complete payment: the player stops on the spot, and an interstitial may be shown.
    static void AfterPaid(Managers::GameManager& gameManager);

private:
    void Celebrate();

    Managers::GameManager& _gameManager;
    UI::GameView* _gameView;
    EntityModel& _model;
    ItemController& _spot;
    EntityWithHudView& _view;
    Units::UnitView& _unit;
    std::function<void()> _playParticles;
};

}  // namespace Game::Level::Core
