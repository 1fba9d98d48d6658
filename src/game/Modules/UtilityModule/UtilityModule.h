#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/Timer.h"
#include "game/Level/Entity/Utility/UtilityController.h"
#include "game/Level/Inventory/InventoryController.h"
#include "game/Domain/InventoryType.h"
#include "game/Level/Player/StaffController.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/Module.h"
#include "game/Modules/UtilityModule/UtilityModuleView.h"

namespace Game::Level::Core {
class ItemController;
class ItemUtilityView;
}  // namespace Game::Level::Core
namespace Game::Level::Entity::Toilet {
class ItemToiletController;
}

namespace Game::Modules::UtilityModule {

// The supply logistics of a level: the store, the supply items, the player's pick-up, throw-away
// and cabin refills, the loaders' errands (store, cabin, home) and the carried stacks following
// their holders. What the player carries is saved as the list of kinds in the game record; the
// live items are rebuilt from it at every start.
class UtilityModule final : public Module<UtilityModuleView> {
public:
    explicit UtilityModule(UtilityModuleView* view) : Module(view) {}
    ~UtilityModule() override;

    // The areas must exist: the store looks its area up. Throws std::logic_error when the view has
    // no store below it.
    void Initialize() override;
    // Safe to repeat. The saved kinds keep what the player carried.
    void Dispose() override;

    // A supply landed on the player's stack or in a loader's hands.
    Core::Observer::OneListener<Domain::InventoryType> ON_SUPPLY_PICKED;
    // A supply landed in a cabin.
    Core::Observer::OneListener<Domain::InventoryType> ON_SUPPLY_DELIVERED;

    // The loaders, in view order.
    const std::vector<Level::Player::StaffController*>& Staff() const { return _staff; }
    // Takes a loader into the errands: it becomes free for work once it announces its hiring (at
    // once, inside InitializeStaff, for one hired before).
    void AddStaff(std::unique_ptr<Level::Player::StaffController> staff);

    Level::Entity::Utility::UtilityController* Utility() const { return _utility.get(); }
    // Every supply item alive: carried, flying or held by a loader.
    const std::vector<Level::Inventory::InventoryController*>& Inventories() const { return _inventories; }

private:
    static constexpr float _inventoryFlyTime = 0.3f;
    static constexpr float _inventoryLerpSpeed = 0.95f;

    using StaffInventory = std::pair<Level::Player::StaffController*, Level::Inventory::InventoryController*>;

    std::unique_ptr<Level::Player::StaffController> MakeLoader(Level::Entity::Loader::LoaderView* view);
    void SetLoaders();
    void CheckAllItems();

    Level::Inventory::InventoryController* GetInventory(Domain::InventoryType type);
    void RemoveInventory(Level::Inventory::InventoryController* inventory);
    void CreatePlayerInventories();
    void DestroyPlayerInventories();
    void UpdatePlayerPose();

    Level::Core::ItemUtilityView* FindNearestItem() const;
    void OnPlayerIdle();
    void OnPlayerGetInventory(Level::Inventory::InventoryController* inventory);
    void OnDisposeInventory(Level::Inventory::InventoryController* inventory);
    void OnPlayerTryDropInventory(Level::Entity::Toilet::ItemToiletController* cabine);
    void OnPlayerDeliveredInventory(Level::Inventory::InventoryController* inventory);
    void OnPlayersHudOpen(bool isOpen);
    void OnTick();

    void OnStaffPurchased(Level::Player::StaffController* staff);
    void OnItemAdded(Level::Core::ItemController* item);
    void OnStaffArrivedToUtility(Level::Player::StaffController* staff);
    void OnStaffGetInventory(Level::Inventory::InventoryController* inventory);
    void OnStaffArrivedToItem(Level::Player::StaffController* staff);
    void OnStaffDeliveredInventory(Level::Inventory::InventoryController* inventory);
    void OnStaffArrivedHome(Level::Player::StaffController* staff);
    void StaffWalkToItem(Level::Player::StaffController* staff,
                         Level::Inventory::InventoryController* inventory,
                         Level::Entity::Toilet::ItemToiletController* cabine);
    void StaffWalkHome(Level::Player::StaffController* staff);
    // Offers every cabin of the area that waits for a refill; false when none waits.
    bool OfferWaitingCabines(int area);
    // The first waiting cabin of the area that takes `type`.
    Level::Entity::Toilet::ItemToiletController* FindWaitingCabine(
        int area, Domain::InventoryType type) const;
    // A supply already flies into the cabin: it counts as refilled.
    bool IsBeingRefilled(const Level::Entity::Toilet::ItemToiletController* cabine) const;
    void FinishDelivery(Level::Inventory::InventoryController* inventory);

    Managers::GameManager* _gameManager = nullptr;
    Core::Inject::Context* _context = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
    BELLHOP_INJECT(Module<UtilityModuleView>, &UtilityModule::_gameManager, &UtilityModule::_context,
                   &UtilityModule::_timer, &UtilityModule::_config)

    std::unique_ptr<Level::Entity::Utility::UtilityController> _utility;
    std::vector<std::unique_ptr<Level::Player::StaffController>> _ownedStaff;
    std::vector<Level::Player::StaffController*> _staff;
    std::vector<std::unique_ptr<Level::Inventory::InventoryController>> _ownedInventories;
    std::vector<Level::Inventory::InventoryController*> _inventories;
    // Removed items wait here for the next tick: they are removed from inside their own events.
    std::vector<std::unique_ptr<Level::Inventory::InventoryController>> _removed;
    // In the order they became free.
    std::vector<Level::Player::StaffController*> _staffAvailable;
    // Both in insertion order.
    std::vector<StaffInventory> _staffAvailableWithInventory;
    std::vector<StaffInventory> _staffWalkWithInventory;
    std::map<Level::Inventory::InventoryController*, Level::Player::StaffController*> _inventoryFlyingMap;
    std::map<Level::Player::StaffController*, Level::Entity::Toilet::ItemToiletController*> _staffItemMap;
    std::map<Level::Inventory::InventoryController*, Level::Entity::Toilet::ItemToiletController*>
        _inventoryItemMap;
    bool _initialized = false;
};

}  // namespace Game::Modules::UtilityModule
