/*
 * Carries supplies from the store to the player's stack, and by player or loader to cabins that
 * wait for them. Work starts from events: a spot added to the game manager's registry, a loader
 * bought, the player standing still or stopping at a cabin. Each handler starts one walk or flight
 * and hooks the next handler to its end, so an errand is a chain of callbacks. Where a loader or
 * supply stands in that chain is held only by which list or map contains it, so an entry has to
 * move at the same step as the errand. Initialize has to run before loaders are added, and Dispose
 * undoes it.
 */
#include "game/Modules/UtilityModule/UtilityModule.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Inventory/InventoryView.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Logger/Log.h"

namespace Game::Modules::UtilityModule {

using Domain::ItemType;
using Level::Entity::Toilet::ItemToiletController;
using Level::Inventory::InventoryController;
using Domain::InventoryType;
using Level::Player::StaffController;

namespace {

// The cabin behind a registered spot that takes supplies; none for any other spot or a cabin
// without its view.
ItemToiletController* CabineOf(Level::Core::ItemController* item) {
    if (item == nullptr || item->Type() != ItemType::DropInventory) return nullptr;
    auto* cabine = dynamic_cast<ItemToiletController*>(item);
    // A failed cast and a cabin without its view give the same null, so callers may read
    // cabine->View after one null check.
    return cabine != nullptr && cabine->View != nullptr ? cabine : nullptr;
}

// Reads View unchecked: the cabin has to come from CabineOf or have had its view tested by the
// caller.
InventoryType KindOf(const ItemToiletController& cabine) {
    return cabine.View->TargetInventory();
}

// Gives the first match in insertion order, or end().
template <class K, class V>
typename std::vector<std::pair<K, V>>::iterator Find(std::vector<std::pair<K, V>>& entries, K key) {
    return std::find_if(entries.begin(), entries.end(),
                        [key](const auto& entry) { return entry.first == key; });
}

// Takes the entry of `key` out of the map; the value, or none without an entry.
template <class K, class V>
V Take(std::map<K, V>& map, K key) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator.
    V value = it->second;
    map.erase(it);
    return value;
}

// The same for the ordered lists; the entries left keep their order, so loaders that have waited
// longest are still found first.
template <class K, class V>
V Take(std::vector<std::pair<K, V>>& entries, K key) {
    auto it = Find(entries, key);
    if (it == entries.end()) return nullptr;
    V value = it->second;
    entries.erase(it);
    return value;
}

// Removes the first saved entry of that kind.
void EraseFirst(std::vector<InventoryType>& kinds, InventoryType kind) {
    // The list holds one entry per supply, so kinds repeat: taking A out of A, B, A has to leave
    // B, A and not just B.
    auto it = std::find(kinds.begin(), kinds.end(), kind);
    if (it != kinds.end()) kinds.erase(it);
}

}  // namespace

// Does nothing more if Dispose already ran, because that cleared _initialized.
UtilityModule::~UtilityModule() {
    Dispose();
}

void UtilityModule::Initialize() {
    // A second Initialize first drops the old subscriptions and pointers; otherwise the handlers
    // below would be added on top of the earlier ones.
    Dispose();
    if (_view->UtilityView == nullptr)
        throw std::logic_error("the supply module's object " + _view->Owner().Path() +
                               " has no supply store below it");
    if (_gameManager->Player == nullptr) throw std::logic_error("the supply module needs the player");
    // Dispose empties the lists of plain pointers but leaves these owners filled, so the old
    // controllers are freed here or with the module.
    _ownedStaff.clear();
    _ownedInventories.clear();
    _utility = std::make_unique<Level::Entity::Utility::UtilityController>(_view->UtilityView, *_context);
    _gameManager->Utility = _utility.get();
    _gameManager->Entities.push_back(_utility.get());
    // Set before the steps below because AddStaff refuses to work without it, and because Dispose
    // would skip its cleanup if one of them threw.
    _initialized = true;
    // Needs _utility, whose spots give each supply its starting position.
    CreatePlayerInventories();
    SetLoaders();
    // Spots registered earlier raised ITEM_ADDED before this module listened, so they are gone
    // through once by hand, after the loaders exist.
    CheckAllItems();
    _gameManager->ITEM_ADDED.Add({this, &UtilityModule::OnItemAdded});
    _gameManager->Player->ON_IDLE.Add({this, &UtilityModule::OnPlayerIdle});
    _gameManager->ON_PLAYER_TRY_DROP_INVENTORY.Add({this, &UtilityModule::OnPlayerTryDropInventory});
    _gameManager->ON_PLAYERS_HUD_OPEN.Add({this, &UtilityModule::OnPlayersHudOpen});
    _timer->TICK.Add({this, &UtilityModule::OnTick});
}

std::unique_ptr<StaffController> UtilityModule::MakeLoader(Level::Entity::Loader::LoaderView* view) {
    return std::make_unique<Level::Entity::Loader::LoaderController>(view, *_context);
}

void UtilityModule::SetLoaders() {
    for (auto* view : _view->LoaderViews) AddStaff(MakeLoader(view));
}

void UtilityModule::AddStaff(std::unique_ptr<StaffController> staff) {
    if (!staff) throw std::invalid_argument("AddStaff needs a staff member");
    if (!_initialized) throw std::logic_error("AddStaff before the supply module is initialized");
    // Kept before the move below empties the unique_ptr. _ownedStaff holds the lifetime, _staff is
    // what Dispose walks.
    StaffController* raw = staff.get();
    _ownedStaff.push_back(std::move(staff));
    _staff.push_back(raw);
    // Hooked before InitializeStaff so that a purchase reported during that call is heard. Until
    // ON_PURCHASED comes, the loader is in no available list and gets no errands.
    raw->ON_PURCHASED.Add({this, &UtilityModule::OnStaffPurchased});
    raw->InitializeStaff();
}

void UtilityModule::CheckAllItems() {
    // A snapshot: a loader sent to a cabin takes it out of the registry.
    const auto items = _gameManager->Items();
    // A spot that no loader can serve now simply stays in the registry for a later look.
    for (auto* item : items) OnItemAdded(item);
}

// ---- supply items ----

InventoryController* UtilityModule::GetInventory(InventoryType type) {
    // Pool and store spot are both checked before a view is taken, so these failures leave the
    // pool untouched. Callers have to handle the null.
    auto pool = _view->InventoryMap.find(type);
    const auto& spots = _utility->ItemsMap();
    auto spot = spots.find(type);
    if (pool == _view->InventoryMap.end() || pool->second == nullptr || spot == spots.end()) {
        Logger::Log::Error("UtilityModule: no pool or no store spot for supplies of kind " +
                           std::string(Domain::ToString(type)) + " (" +
                           std::to_string(static_cast<int>(type)) + ")");
        return nullptr;
    }
    auto* view = pool->second->Get<Level::Inventory::InventoryView>();
    if (view == nullptr) {
        Logger::Log::Error("UtilityModule: the pool of " + std::string(Domain::ToString(type)) +
                           " gives no InventoryView");
        return nullptr;
    }
    // From here to RemoveInventory the supply is in two lists: the owner, and _inventories,
    // through which Dispose finds it wherever it is, be it stacked, held or in flight.
    _ownedInventories.push_back(std::make_unique<InventoryController>(view, type, *_context));
    InventoryController* inventory = _ownedInventories.back().get();
    _inventories.push_back(inventory);
    inventory->ON_REMOVE.Add({this, &UtilityModule::RemoveInventory});
    // A new supply starts at the store. One restored from the save is then drawn to its slot by
    // OnTick.
    view->SetPosition(spot->second->AimPosition());
    return inventory;
}

void UtilityModule::RemoveInventory(InventoryController* inventory) {
    inventory->ON_REMOVE.Remove({this, &UtilityModule::RemoveInventory});
    // Taken out here so that Dispose does not release the same view to the pool a second time.
    std::erase(_inventories, inventory);
    auto pool = _view->InventoryMap.find(inventory->Type());
    if (pool != _view->InventoryMap.end() && pool->second != nullptr)
        pool->second->Release(inventory->View());
    inventory->Dispose();
    auto owned = std::find_if(_ownedInventories.begin(), _ownedInventories.end(),
                              [inventory](const auto& i) { return i.get() == inventory; });
    if (owned == _ownedInventories.end()) return;
    // The controller may still be inside its own ON_REMOVE call, so destroying it now would pull
    // the object from under its caller. It is parked and freed at the next tick.
    _removed.push_back(std::move(*owned));
    _ownedInventories.erase(owned);
}

// ---- the player's stack ----

void UtilityModule::CreatePlayerInventories() {
    auto& model = _gameManager->Player->Model();
    for (InventoryType kind : _gameManager->Model.InventoryTypes) {
        // Kinds beyond this character's capacity stay saved for a bigger one.
        if (!model.HasInventorySpace()) continue;
        // Pushed straight onto the stack, not through OnPlayerGetInventory, which would save the
        // kind again. With three saved kinds and room for two, the first two are shown and all
        // three stay saved. A kind that gives no supply also stays saved.
        if (auto* inventory = GetInventory(kind)) {
            inventory->Idle();
            model.Inventories.push_back(inventory);
        }
    }
}

void UtilityModule::DestroyPlayerInventories() {
    auto& inventories = _gameManager->Player->Model().Inventories;
    // The loop erases from the live list, so it walks a copy.
    const auto snapshot = inventories;
    for (auto* inventory : snapshot) {
        std::erase(inventories, inventory);
        // Raises ON_REMOVE, which leads to RemoveInventory. The saved kinds are not touched, and
        // that is what lets CreatePlayerInventories rebuild the stack.
        inventory->FireRemove();
    }
}

void UtilityModule::UpdatePlayerPose() {
    // The pose follows the saved kinds, which may hold more than the stack shows.
    _gameManager->Player->View().UpdateCurrentAnimation(
        static_cast<int>(_gameManager->Model.InventoryTypes.size()));
}

void UtilityModule::OnPlayersHudOpen(bool isOpen) {
    // The character may change on the screen; the stack is rebuilt on the one chosen. A close
    // without an open must not show the saved kinds twice.
    DestroyPlayerInventories();
    if (!isOpen) CreatePlayerInventories();
}

Level::Core::ItemUtilityView* UtilityModule::FindNearestItem() const {
    const glm::vec3 player = _gameManager->Player->Transform()->Position();
    Level::Core::ItemUtilityView* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& [kind, spot] : _utility->ItemsMap()) {
        const glm::vec3 position = spot->Position();
        const float distance =
            glm::distance(glm::vec2(position.x, position.z), glm::vec2(player.x, player.z));
        // Distance is measured on the ground plane, height ignored, and the radius itself still
        // counts. With a radius of 2 and spots at 1.8, 1.5 and 2.5, best becomes 1.8, then 1.5,
        // and the third is refused. On a tie the first in map order stays.
        if (distance <= _config->UtilityItemRadius && distance < best) {
            best = distance;
            nearest = spot;
        }
    }
    return nearest;
}

void UtilityModule::OnPlayerIdle() {
    Level::Core::ItemUtilityView* spot = FindNearestItem();
    if (spot == nullptr) return;
    auto& player = *_gameManager->Player;
    auto& model = player.Model();
    // One stop moves one supply. A pick-up spot with a full stack matches neither branch, so
    // nothing happens.
    if (spot->Type() == ItemType::GetInventory && model.HasInventorySpace()) {
        InventoryController* inventory = GetInventory(spot->Inventory());
        if (inventory == nullptr) return;
        // The current size is also the index of the next free slot: with two supplies carried, n
        // is 2, the pose is for three and the supply flies to slot 2.
        const int n = static_cast<int>(model.Inventories.size());
        player.View().UpdateCurrentAnimation(n + 1);
        inventory->ON_FLY_END.Add({this, &UtilityModule::OnPlayerGetInventory});
        inventory->Fly(player.GetInventoryPosition(n), _inventoryFlyTime);
    } else if (spot->Type() == ItemType::DropInventory && model.HasInventory()) {
        // The last one stacked goes first. It leaves the save at take-off, while a picked-up
        // supply enters the save only on landing.
        InventoryController* inventory = model.Inventories.back();
        EraseFirst(_gameManager->Model.InventoryTypes, inventory->Type());
        _gameManager->Model.Save();
        model.Inventories.pop_back();
        // Has to follow EraseFirst, since the pose is counted from the saved kinds.
        UpdatePlayerPose();
        inventory->ON_FLY_END.Add({this, &UtilityModule::OnDisposeInventory});
        inventory->Fly(spot->AimPosition(), _inventoryFlyTime);
    }
}

void UtilityModule::OnPlayerGetInventory(InventoryController* inventory) {
    // The same supply flies again later, to a cabin or back to the store. A handler left behind
    // would then stack and save it a second time.
    inventory->ON_FLY_END.Remove({this, &UtilityModule::OnPlayerGetInventory});
    inventory->Idle();
    _gameManager->Model.InventoryTypes.push_back(inventory->Type());
    _gameManager->Model.Save();
    _gameManager->Player->Model().Inventories.push_back(inventory);
    ON_SUPPLY_PICKED.Invoke(inventory->Type());
}

void UtilityModule::OnDisposeInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove({this, &UtilityModule::OnDisposeInventory});
    // A supply put back at the store just returns to its pool; no delivery is reported.
    inventory->FireRemove();
}

void UtilityModule::OnPlayerTryDropInventory(ItemToiletController* cabine) {
    if (cabine == nullptr || cabine->View == nullptr || cabine->IsAvailable()) return;
    // A second stop while the first supply is still in the air would waste one.
    if (IsBeingRefilled(cabine)) return;
    auto& inventories = _gameManager->Player->Model().Inventories;
    const InventoryType kind = KindOf(*cabine);
    // Searches from the bottom, so a supply below others can be taken out; those above move down
    // one index and OnTick slides them to their new slots.
    auto found = std::find_if(inventories.begin(), inventories.end(),
                              [kind](const InventoryController* i) { return i->Type() == kind; });
    if (found == inventories.end()) return;
    InventoryController* inventory = *found;
    EraseFirst(_gameManager->Model.InventoryTypes, kind);
    _gameManager->Model.Save();
    inventories.erase(found);
    // Entered before the flight, so IsBeingRefilled answers true for this cabin until
    // FinishDelivery takes the entry out.
    _inventoryItemMap[inventory] = cabine;
    UpdatePlayerPose();
    inventory->ON_FLY_END.Add({this, &UtilityModule::OnPlayerDeliveredInventory});
    inventory->Fly(cabine->View->AimPosition(), _inventoryFlyTime);
}

void UtilityModule::OnPlayerDeliveredInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove({this, &UtilityModule::OnPlayerDeliveredInventory});
    FinishDelivery(inventory);
}

void UtilityModule::FinishDelivery(InventoryController* inventory) {
    // The entry goes first, so listeners called below no longer see the cabin as being refilled.
    ItemToiletController* cabine = Take(_inventoryItemMap, inventory);
    // Read before FireRemove, which disposes the supply.
    const InventoryType kind = inventory->Type();
    inventory->FireRemove();
    if (cabine == nullptr) return;
    // Set before SetChanged and FireItemFinished, so whoever reacts to either reads the new value.
    cabine->Model().Duration = 0.0f;
    cabine->Model().SetChanged();
    cabine->FireItemFinished();
    ON_SUPPLY_DELIVERED.Invoke(kind);
}

bool UtilityModule::IsBeingRefilled(const ItemToiletController* cabine) const {
    // The map is keyed by supply, so the cabin is searched among the values. Player and loader
    // deliveries share it, which keeps one from doubling the other.
    return std::any_of(_inventoryItemMap.begin(), _inventoryItemMap.end(),
                       [cabine](const auto& entry) { return entry.second == cabine; });
}

void UtilityModule::OnTick() {
    // Frees the controllers that RemoveInventory parked, now that their own events have returned.
    _removed.clear();
    // Only supplies held by a loader are drawn along here. Those in flight are in other maps and
    // are moved by Fly, which this would fight.
    for (const auto* entries : {&_staffAvailableWithInventory, &_staffWalkWithInventory}) {
        const auto snapshot = *entries;
        for (const auto& [staff, inventory] : snapshot) {
            const Engine::Scene::Transform* holder = staff->InventoryHolder();
            if (holder == nullptr) continue;
            auto* view = inventory->View();
            // Covers a fixed share of the remaining gap at each tick, so the supply trails softly:
            // with a share of 0.2, a gap of 10 becomes 8, then 6.4.
            view->SetPosition(view->Position() +
                              (holder->Position() - view->Position()) * _inventoryLerpSpeed);
        }
    }
    auto& player = *_gameManager->Player;
    const auto stack = player.Model().Inventories;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        auto* view = stack[i]->View();
        const glm::vec3 slot = player.GetInventoryPosition(static_cast<int>(i));
        view->SetPosition(view->Position() + (slot - view->Position()) * _inventoryLerpSpeed);
    }
}

// ---- the loaders' errands ----

void UtilityModule::OnStaffPurchased(StaffController* staff) {
    staff->ON_PURCHASED.Remove({this, &UtilityModule::OnStaffPurchased});
    // A loader listed twice could be sent on two errands at once.
    if (std::find(_staffAvailable.begin(), _staffAvailable.end(), staff) != _staffAvailable.end()) {
        Logger::Log::Warning("Trying to add existing Staff");
        return;
    }
    // Listed before the offer, so that OnItemAdded can pick this very loader.
    _staffAvailable.push_back(staff);
    OfferWaitingCabines(staff->Area());
}

bool UtilityModule::OfferWaitingCabines(int area) {
    // Every waiting cabin, not only the first: one of a kind nobody serves must not hold up the
    // others behind it.
    const auto items = _gameManager->Items();
    bool any = false;
    for (auto* item : items) {
        if (item->Type() != ItemType::DropInventory || !Managers::GameManager::AreaMatch(area, item->Area))
            continue;
        // The answer means that a spot of this area was waiting, not that a loader was sent to it.
        any = true;
        OnItemAdded(item);
    }
    return any;
}

ItemToiletController* UtilityModule::FindWaitingCabine(int area, InventoryType type) const {
    // First match in registry order. Nothing is reserved here; StaffWalkToItem does that by
    // removing the cabin from the registry.
    for (auto* item : _gameManager->Items()) {
        ItemToiletController* cabine = CabineOf(item);
        if (cabine != nullptr && Managers::GameManager::AreaMatch(area, item->Area) &&
            KindOf(*cabine) == type)
            return cabine;
    }
    return nullptr;
}

void UtilityModule::OnItemAdded(Level::Core::ItemController* item) {
    ItemToiletController* cabine = CabineOf(item);
    if (cabine == nullptr) return;
    const InventoryType kind = KindOf(*cabine);

    // A loader already holding this kind comes first, since it saves the trip to the store.
    auto holding = std::find_if(_staffAvailableWithInventory.begin(), _staffAvailableWithInventory.end(),
                                [kind](const StaffInventory& e) { return e.second->Type() == kind; });
    if (holding != _staffAvailableWithInventory.end()) {
        // Copied, as the erase below invalidates the iterator.
        const StaffInventory entry = *holding;
        _staffAvailableWithInventory.erase(holding);
        StaffWalkToItem(entry.first, entry.second, cabine);
        return;
    }

    auto free = std::find_if(_staffAvailable.begin(), _staffAvailable.end(),
                             [kind](const StaffController* s) { return s->TargetInventory() == kind; });
    // The cabin stays registered and is found again when a loader is bought, gets a supply in hand
    // or finishes at another cabin.
    if (free == _staffAvailable.end()) return;
    const auto& spots = _utility->ItemsMap();
    auto spot = spots.find(kind);
    if (spot == spots.end()) {
        Logger::Log::Error("UtilityModule: the store has no spot for " +
                           std::string(Domain::ToString(kind)));
        return;
    }
    StaffController* staff = *free;
    // Done only after the store spot is known, so that the error above leaves the loader free. The
    // cabin is not tied to this loader yet: it stays registered, and a target is chosen once the
    // supply is in hand.
    _staffAvailable.erase(free);
    staff->ON_ARRIVED_TO_UTILITY.Add({this, &UtilityModule::OnStaffArrivedToUtility});
    staff->WalkToUtility(spot->second->Position());
}

void UtilityModule::StaffWalkToItem(StaffController* staff, InventoryController* inventory,
                                    ItemToiletController* cabine) {
    // Leaving the registry reserves the cabin, so no other loader is offered it. The two entries
    // below remember what is carried and where to, until OnStaffArrivedToItem takes both.
    _gameManager->RemoveItem(cabine);
    _staffWalkWithInventory.emplace_back(staff, inventory);
    _staffItemMap[staff] = cabine;
    staff->ON_ARRIVED_TO_ITEM.Add({this, &UtilityModule::OnStaffArrivedToItem});
    staff->WalkToItem(cabine->Transform()->Position());
}

void UtilityModule::StaffWalkHome(StaffController* staff) {
    // Callers put the loader into one of the available lists first, so a new errand can reach it
    // while it is still walking.
    staff->ON_ARRIVED_HOME.Add({this, &UtilityModule::OnStaffArrivedHome});
    staff->WalkHome();
}

void UtilityModule::OnStaffArrivedToUtility(StaffController* staff) {
    staff->ON_ARRIVED_TO_UTILITY.Remove({this, &UtilityModule::OnStaffArrivedToUtility});
    InventoryController* inventory = GetInventory(staff->TargetInventory());
    if (inventory == nullptr) {
        // Nothing to carry: the loader is free again.
        _staffAvailable.push_back(staff);
        StaffWalkHome(staff);
        return;
    }
    // During this flight the loader is in neither available list, so OnItemAdded cannot send it
    // elsewhere.
    _inventoryFlyingMap[inventory] = staff;
    const Engine::Scene::Transform* holder = staff->InventoryHolder();
    inventory->ON_FLY_END.Add({this, &UtilityModule::OnStaffGetInventory});
    // Without a holder the supply flies to where it already is, which keeps the errand on the same
    // ON_FLY_END path.
    inventory->Fly(holder != nullptr ? holder->Position() : inventory->View()->Position(), _inventoryFlyTime);
}

void UtilityModule::OnStaffGetInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove({this, &UtilityModule::OnStaffGetInventory});
    StaffController* staff = Take(_inventoryFlyingMap, inventory);
    inventory->Idle();
    if (staff == nullptr) return;
    // Goes back down in OnStaffArrivedToItem when the supply leaves for the cabin; a supply that
    // is kept stays counted.
    staff->Inventories += 1;
    ON_SUPPLY_PICKED.Invoke(inventory->Type());
    // Looked up only now, because the cabin that started the trip may have been served in the
    // meantime.
    if (ItemToiletController* cabine = FindWaitingCabine(staff->Area(), inventory->Type())) {
        StaffWalkToItem(staff, inventory, cabine);
        return;
    }
    // With no cabin waiting, the loader goes home holding the supply, and OnItemAdded will choose
    // it first for the next one.
    _staffAvailableWithInventory.emplace_back(staff, inventory);
    StaffWalkHome(staff);
}

void UtilityModule::OnStaffArrivedToItem(StaffController* staff) {
    staff->ON_ARRIVED_TO_ITEM.Remove({this, &UtilityModule::OnStaffArrivedToItem});
    ItemToiletController* cabine = Take(_staffItemMap, staff);
    InventoryController* inventory = Take(_staffWalkWithInventory, staff);
    if (inventory == nullptr) return;
    // The null test has to come first, as the other two use the cabin. The player may have served
    // it, or have a supply in the air to it, while the loader walked.
    if (cabine == nullptr || cabine->IsAvailable() || IsBeingRefilled(cabine)) {
        // Refilled meanwhile: the loader keeps its supply for the next cabin of its kind.
        _staffAvailableWithInventory.emplace_back(staff, inventory);
    } else {
        _inventoryItemMap[inventory] = cabine;
        staff->Inventories -= 1;
        // Free at take-off, not on landing: from here the delivery is tracked by the supply alone,
        // in _inventoryItemMap.
        _staffAvailable.push_back(staff);
        inventory->ON_FLY_END.Add({this, &UtilityModule::OnStaffDeliveredInventory});
        inventory->Fly(cabine->View->AimPosition(), _inventoryFlyTime);
    }
    // Comes after both branches have listed the loader again, so that the offer can choose it too.
    if (!OfferWaitingCabines(staff->Area())) StaffWalkHome(staff);
}

void UtilityModule::OnStaffDeliveredInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove({this, &UtilityModule::OnStaffDeliveredInventory});
    FinishDelivery(inventory);
}

void UtilityModule::OnStaffArrivedHome(StaffController* staff) {
    staff->ON_ARRIVED_HOME.Remove({this, &UtilityModule::OnStaffArrivedHome});
    staff->Idle();
}

// ---- end ----

void UtilityModule::Dispose() {
    // Makes repeated calls harmless: Initialize, the owner and the destructor may each come here.
    if (!_initialized) return;
    _initialized = false;
    // Subscriptions are cut before the lists are emptied, so no handler can run on half-cleared
    // state.
    _timer->TICK.Remove({this, &UtilityModule::OnTick});
    _gameManager->ITEM_ADDED.Remove({this, &UtilityModule::OnItemAdded});
    if (_gameManager->Player != nullptr) {
        _gameManager->Player->ON_IDLE.Remove({this, &UtilityModule::OnPlayerIdle});
        // The player outlives the items it was carrying.
        _gameManager->Player->Model().Inventories.clear();
    }
    _gameManager->ON_PLAYER_TRY_DROP_INVENTORY.Remove({this, &UtilityModule::OnPlayerTryDropInventory});
    _gameManager->ON_PLAYERS_HUD_OPEN.Remove({this, &UtilityModule::OnPlayersHudOpen});
    // A loader may be stopped at any step of an errand, so the handlers of every step are taken
    // off.
    for (auto* staff : _staff) {
        staff->ON_PURCHASED.Remove({this, &UtilityModule::OnStaffPurchased});
        staff->ON_ARRIVED_TO_UTILITY.Remove({this, &UtilityModule::OnStaffArrivedToUtility});
        staff->ON_ARRIVED_TO_ITEM.Remove({this, &UtilityModule::OnStaffArrivedToItem});
        staff->ON_ARRIVED_HOME.Remove({this, &UtilityModule::OnStaffArrivedHome});
        staff->Dispose();
    }
    _staff.clear();
    _staffAvailable.clear();
    _staffAvailableWithInventory.clear();
    _staffWalkWithInventory.clear();
    _inventoryFlyingMap.clear();
    _staffItemMap.clear();
    _inventoryItemMap.clear();
    // Views are released here directly, not through FireRemove: RemoveInventory would erase from
    // _inventories while this loop walks it.
    for (auto* inventory : _inventories) {
        auto pool = _view->InventoryMap.find(inventory->Type());
        if (pool != _view->InventoryMap.end() && pool->second != nullptr)
            pool->second->Release(inventory->View());
        inventory->Dispose();
    }
    _inventories.clear();
    _removed.clear();
    if (_utility) {
        _utility->Dispose();
        // The cast gives the pointer the list's element type, so that std::erase can compare them.
        std::erase(_gameManager->Entities, static_cast<Level::Core::EntityController*>(_utility.get()));
        // Cleared only if it still points to this module's store, so one set by someone else
        // survives.
        if (_gameManager->Utility == _utility.get()) _gameManager->Utility = nullptr;
    }
}

}  // namespace Game::Modules::UtilityModule
