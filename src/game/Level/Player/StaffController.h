#pragma once

#include <glm/glm.hpp>

#include "game/Core/Observer/OneListener.h"
#include "game/Level/Core/EntityUpdatableController.h"
#include "game/Domain/InventoryType.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::Level::Player {

// What the supply logistics see of a character that fetches and carries: the player and the hired
// loaders.
class StaffController : public Core::EntityUpdatableController {
public:
    ~StaffController() override = default;
    StaffController(const StaffController&) = delete;
    StaffController& operator=(const StaffController&) = delete;

    Game::Core::Observer::OneListener<StaffController*> ON_PURCHASED;
    Game::Core::Observer::OneListener<StaffController*> ON_ARRIVED_HOME;
    Game::Core::Observer::OneListener<StaffController*> ON_ARRIVED_TO_ITEM;
    Game::Core::Observer::OneListener<StaffController*> ON_ARRIVED_TO_UTILITY;

    // Supplies carried by a loader; the player keeps its own in its model and leaves this at 0.
    int Inventories = 0;

    // Where carried supplies are stacked.
    virtual Engine::Scene::Transform* InventoryHolder() const = 0;
    // What this member fetches.
    virtual Domain::InventoryType TargetInventory() const = 0;
    // The area worked in; -1 for any.
    virtual int Area() const = 0;
    virtual void InitializeStaff() = 0;
    virtual void Dispose() = 0;
    virtual void WalkToItem(glm::vec3 position) = 0;
    virtual void WalkHome() = 0;
    virtual void ArrivedToUtility() = 0;
    virtual void Idle() = 0;
    virtual void ReadyToPurchase() = 0;
    virtual void WalkToUtility(glm::vec3 position) = 0;
    virtual void Hidden() = 0;

    void FireStaffPurchased();
    void FireStaffArrivedToUtility();
    void FireArrivedToItem();
    void FireArrivedHome();

protected:
    StaffController() = default;
};

}  // namespace Game::Level::Player
