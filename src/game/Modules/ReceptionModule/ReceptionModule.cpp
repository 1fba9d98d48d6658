/*
 * Moves guests from the spawn point through the queue to a room and takes them back at the end.
 * Each tick reserves free rooms for idle desks and counts down the staffed ones; a desk's
 * ITEM_FINISHED then sends the head of the queue to the reserved room, books the fee and refills
 * the queue. `_customers` owns the guests, while the queue and the game manager's room map hold
 * plain pointers to them. Initialize must run before the other steps, as it creates the reception
 * they work on.
 */
#include "game/Modules/ReceptionModule/ReceptionModule.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Units/States/UnitReceptionState.h"
#include "game/Level/Units/States/UnitWalkState.h"
#include "game/Level/Units/States/UnitWalkToRoomState.h"
#include "game/Logger/Log.h"

namespace Game::Modules::ReceptionModule {

using Level::Core::ItemController;
using Level::Entity::Room::RoomController;
using Level::Units::UnitController;
using Level::Units::UnitView;

ReceptionModule::ReceptionModule(ReceptionModuleView* view) : Module<ReceptionModuleView>(view) {}

ReceptionModule::~ReceptionModule() {
    if (_reception) _reception->Model().RemoveObserver(*this);
}

void ReceptionModule::Initialize() {
    _reception = std::make_unique<Level::Entity::Reception::ReceptionController>(_view->ReceptionView.Get(),
                                                                                 *_context);
    _gameManager->Reception = _reception.get();
    // The level at the start is the baseline for OnObjectChanged, which ignores changes that leave
    // it the same.
    _receptionLvl = _reception->Model().Lvl;
    UpdateReceptionistsCount();
    AddCustomerToLine();
    _reception->Model().AddObserver(*this);
    _timer->TICK.Add({this, &ReceptionModule::OnTick});
    _ticking = true;
}

void ReceptionModule::UpdateReceptionistsCount() {
    auto& model = _reception->Model();
    const auto& desks = _reception->Items();
    const int deskCount = static_cast<int>(desks.size());
    // Three receptionists for two desks bring both counts down to 2. With no receptionist
    // ItemsToShow stays as the model has it, so those desks open unstaffed.
    if (model.ReceptionistCount > deskCount) {
        model.ReceptionistCount = deskCount;
        model.ItemsToShow = deskCount;
    } else if (model.ReceptionistCount >= 1) {
        model.ItemsToShow = model.ReceptionistCount;
    }
    // The limit covers an ItemsToShow above the number of desks. Open desks are skipped, so the
    // method can run again after each level change without listing one twice, and a lower count
    // closes none.
    for (int i = 0; i < std::min(model.ItemsToShow, deskCount); ++i) {
        ItemController* desk = desks[static_cast<std::size_t>(i)].get();
        if (!FindDesk(desk)) _itemsMap.emplace_back(desk, nullptr);
    }
    for (int i = 0; i < model.ReceptionistCount; ++i) {
        ItemController* desk = desks[static_cast<std::size_t>(i)].get();
        if (ReceptionistAt(desk)) continue;
        // A staffed desk is no longer the player's to take.
        _gameManager->RemoveItem(desk);
        CreateReceptionist(desk, desk->Transform()->Position());
    }
}

void ReceptionModule::CreateReceptionist(ItemController* item, const glm::vec3& startPosition) {
    // When there is no view, no entry is made: ReceptionistAt still gives null for this desk, and
    // the next UpdateReceptionistsCount tries again.
    UnitView* view = _view->Receptionist ? _view->Receptionist->Get<UnitView>() : nullptr;
    if (view == nullptr) {
        Logger::Log::Error("ReceptionModule: no receptionist view to staff a desk of " +
                           _view->Owner().Path());
        return;
    }
    auto receptionist = std::make_unique<UnitController>(view, 0, *_context);
    view->SetPosition(startPosition);
    receptionist->SwitchToState(std::make_unique<Level::Units::States::UnitReceptionState>());
    _receptionistMap.emplace_back(item, std::move(receptionist));
}

void ReceptionModule::AddCustomerToLine() {
    auto& line = _reception->Line();
    // CreateCustomer puts the new guest into this same line while the loop runs, so the walk goes
    // by index. A place whose guest could not be made stays empty until a later call.
    for (std::size_t i = 0; i < line.PlaceUnitMap().size(); ++i) {
        const auto& [place, unit] = line.PlaceUnitMap()[i];
        if (unit == nullptr) CreateCustomer(place);
    }
}

void ReceptionModule::CreateCustomer(Engine::Scene::Transform* place) {
    const int looks = static_cast<int>(_view->Customers.size());
    if (looks == 0) {
        Logger::Log::Error("ReceptionModule: no guest looks on " + _view->Owner().Path());
        return;
    }
    const int index = Engine::Runtime::Of(*_view).GetRandom().Range(0, looks);
    Game::Core::ComponentPoolFactory* pool = _view->Customers[static_cast<std::size_t>(index)];
    UnitView* view = pool ? pool->Get<UnitView>() : nullptr;
    if (view == nullptr) {
        Logger::Log::Error("ReceptionModule: guest look " + std::to_string(index) + " gives no guest view");
        return;
    }
    auto customer = std::make_unique<UnitController>(view, index, *_context);
    // The guest is put at the spawn point before the walk state starts, so the walk to the place
    // begins there.
    view->SetPosition(_levelView->UnitSpawnPoint());
    customer->SwitchToState(std::make_unique<Level::Units::States::UnitWalkState>(place->Position()));
    customer->ON_REMOVE.Add({this, &ReceptionModule::OnCustomerRemove});
    // The line gets a plain pointer and `_customers` the ownership. Moving the unique_ptr does not
    // move the guest, so the pointer stays valid.
    _reception->Line().SetUnit(place, customer.get());
    _customers.push_back(std::move(customer));
}

void ReceptionModule::OnTick() {
    _removed.clear();
    const auto& model = _reception->Model();

    // The loop runs over a copy and looks each desk up again, because a call that led to
    // UpdateReceptionistsCount could grow `_itemsMap` and move its entries.
    std::vector<ItemController*> desks;
    for (const auto& entry : _itemsMap) desks.push_back(entry.first);
    for (ItemController* desk : desks) {
        RoomController* room = _gameManager->FindAvailableRoom();
        DeskRoom* entry = FindDesk(desk);
        if (entry == nullptr || entry->second != nullptr || room == nullptr) continue;
        // Reserved before the next desk asks for a room. With two idle desks and one free room,
        // the earlier desk gets it.
        room->SetAvailable(false);
        entry->second = room;
        // Duration is what runs down; DurationNominal keeps the full time.
        desk->Model().Duration = model.UnitProceedTime;
        desk->Model().DurationNominal = model.UnitProceedTime;
        desk->Model().SetChanged();
        // Added once per reservation and taken off again in OnItemFinished, so one finish serves
        // one guest.
        desk->ITEM_FINISHED.Add({this, &ReceptionModule::OnItemFinished});
        // An unstaffed desk is not counted down in this module; it waits in the game manager's
        // item list until its ITEM_FINISHED is raised.
        if (!ReceptionistAt(desk)) _gameManager->AddItem(desk);
    }

    std::vector<ItemController*> staffed;
    for (const auto& entry : _receptionistMap) staffed.push_back(entry.first);
    for (ItemController* desk : staffed) {
        DeskRoom* entry = FindDesk(desk);
        if (entry == nullptr || entry->second == nullptr) continue;
        // A desk that got its room in the loop above already loses time in this tick. With 2
        // seconds to serve and ticks of 0.5 it goes 1.5, 1.0, 0.5, 0 and finishes on the fourth.
        desk->Model().Duration -= _timer->DeltaTime();
        desk->Model().SetChanged();
        if (desk->Model().Duration <= 0.0f) desk->FireItemFinished();
    }
}

void ReceptionModule::OnItemFinished(ItemController* item) {
    item->ITEM_FINISHED.Remove({this, &ReceptionModule::OnItemFinished});
    DeskRoom* entry = FindDesk(item);
    if (entry == nullptr) return;
    RoomController* room = entry->second;
    // The desk is idle again before the guest is sent, so a check-in listener reading ItemsMap
    // sees no room held there. The next tick can reserve a new one.
    entry->second = nullptr;
    OnCustomerWalkIn(room);
}

void ReceptionModule::OnCustomerWalkIn(RoomController* room) {
    if (room == nullptr) return;
    auto& line = _reception->Line();
    UnitController* customer = line.GetFirstCustomer();
    // Nobody at the head (a queue without places): the room stays reserved and the desk idle.
    if (customer == nullptr) return;
    // Area and room are recorded before the state changes, so they are in place when the walk to
    // the room starts.
    customer->Area = room->Model().Area;
    _gameManager->CustomerRoomMap[customer] = room;
    customer->SwitchToState(std::make_unique<Level::Units::States::UnitWalkToRoomState>());
    line.RearrangeCustomersLine();

    // The fee is booked before the event, so listeners find it already counted. New guests come
    // last, filling the places left empty once the line has moved up.
    _gameManager->Wallet.AddFee(_reception->Model(), room->Model().EntranceFee);
    ON_CUSTOMER_CHECKED_IN.Invoke(customer, room);
    AddCustomerToLine();
}

void ReceptionModule::OnCustomerRemove(UnitController* customer) {
    customer->ON_REMOVE.Remove({this, &ReceptionModule::OnCustomerRemove});
    // A guest not in `_customers` is ignored, so no event is raised for it and no view is
    // released.
    auto it = std::find_if(_customers.begin(), _customers.end(),
                           [customer](const auto& owned) { return owned.get() == customer; });
    if (it == _customers.end()) return;
    // Listeners run while the guest is still whole and its entry in CustomerRoomMap still stands;
    // both are taken down right after.
    ON_CUSTOMER_REMOVED.Invoke(customer);
    customer->Dispose();
    _gameManager->CustomerRoomMap.erase(customer);
    UnitView& view = customer->View();
    // The view goes back to the pool its Index names; an index outside the list, or an unset pool,
    // releases nothing.
    if (view.Index >= 0 && view.Index < static_cast<int>(_view->Customers.size()) &&
        _view->Customers[static_cast<std::size_t>(view.Index)])
        _view->Customers[static_cast<std::size_t>(view.Index)]->Release(&view);
    // The guest's own tick handler raised this; it is freed once that handler has returned.
    _removed.push_back(std::move(*it));
    _customers.erase(it);
}

void ReceptionModule::OnObjectChanged(Game::Core::Observer::Observable& /*observable*/) {
    // The model reports other changes as well, and only a new level can alter the desks. The level
    // is stored before the update, so a nested notification ends here.
    if (_reception->Model().Lvl == _receptionLvl) return;
    _receptionLvl = _reception->Model().Lvl;
    UpdateReceptionistsCount();
}

UnitController* ReceptionModule::ReceptionistAt(const ItemController* desk) const {
    for (const auto& [item, receptionist] : _receptionistMap)
        if (item == desk) return receptionist.get();
    return nullptr;
}

// The pointer leads into `_itemsMap` and is valid only until a desk is added.
ReceptionModule::DeskRoom* ReceptionModule::FindDesk(const ItemController* desk) {
    for (auto& entry : _itemsMap)
        if (entry.first == desk) return &entry;
    return nullptr;
}

void ReceptionModule::Dispose() {
    // `_reception` is null before Initialize and after a first Dispose, so both cases end here.
    if (!_reception) return;
    _reception->Model().RemoveObserver(*this);
    if (_ticking) _timer->TICK.Remove({this, &ReceptionModule::OnTick});
    _ticking = false;

    // Controllers are disposed before the pool takes their views back, and destroyed after that.
    for (auto& [desk, receptionist] : _receptionistMap) receptionist->Dispose();
    if (_view->Receptionist) _view->Receptionist->ReleaseAllInstances();
    _receptionistMap.clear();

    for (auto& customer : _customers) {
        // Removed first so that disposing a guest cannot lead back into OnCustomerRemove, which
        // would erase from `_customers` during this loop. ON_CUSTOMER_REMOVED is not raised for
        // these guests.
        customer->ON_REMOVE.Remove({this, &ReceptionModule::OnCustomerRemove});
        customer->Dispose();
        _gameManager->CustomerRoomMap.erase(customer.get());
    }
    _customers.clear();
    _removed.clear();
    for (auto& pool : _view->Customers)
        if (pool) pool->ReleaseAllInstances();

    // The registry outlives this module by a little; it must not keep the reception's spots.
    for (auto& [desk, room] : _itemsMap) {
        desk->ITEM_FINISHED.Remove({this, &ReceptionModule::OnItemFinished});
        _gameManager->RemoveItem(desk);
    }
    _itemsMap.clear();
    _reception->Dispose();
    _gameManager->RemoveItem(&_reception->ItemBuyUpdate());
    // Cleared only if it still points to this reception, so one set by another module is kept.
    if (_gameManager->Reception == _reception.get()) _gameManager->Reception = nullptr;
    // Comes last because the reception owns the desks that the steps above still use.
    _reception.reset();
}

}  // namespace Game::Modules::ReceptionModule
