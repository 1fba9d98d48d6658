/*
 * Turns the events of a running hotel into totals for a report. Attach subscribes to the manager
 * and modules and takes a baseline of each watched model; the handlers then add to counters, and
 * purchases and level gains are found by comparing a changed model with its baseline. Detach
 * undoes the subscriptions but leaves the totals, so they grow from hotel to hotel until Fill
 * writes them out. SampleIfDue runs beside this from the frame loop and needs a clock.
 */
#include "game/Telemetry/RunStats.h"

#include <algorithm>

#include "game/Level/Core/EntityModel.h"
#include "game/Domain/EntityType.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Domain/InventoryType.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/CashModule/CashModule.h"
#include "game/Modules/EntityModule/EntityModule.h"
#include "game/Modules/ReceptionModule/ReceptionModule.h"
#include "game/Modules/UtilityModule/UtilityModule.h"

namespace Game::Telemetry {

// Unsubscribes so that no event or model is left holding a pointer to this object. The attached
// manager and modules are reached through raw pointers here, so they must still exist at this
// point or have been detached earlier.
RunStats::~RunStats() {
    Detach();
}

void RunStats::Attach(Managers::GameManager& gameManager,
                      Modules::ReceptionModule::ReceptionModule* reception,
                      Modules::CashModule::CashModule* cash, Modules::EntityModule::EntityModule* entities,
                      Modules::UtilityModule::UtilityModule* supplies) {
    // Without this, attaching twice would leave two subscriptions and count each event double.
    Detach();
    _gameManager = &gameManager;
    _hotelsVisited.push_back(gameManager.Model.Hotel);
    // Entry times line up by index with _hotelsVisited when the clock was set before the first
    // Attach; a hotel entered without a clock adds no time.
    if (_clock) _hotelSeconds.push_back(_clock());
    _gameManager->LEVEL_CHANGED.Add({this, &RunStats::OnLevelChanged});
    _reception = reception;
    if (_reception) {
        _reception->ON_CUSTOMER_CHECKED_IN.Add({this, &RunStats::OnCheckedIn});
        _reception->ON_CUSTOMER_REMOVED.Add({this, &RunStats::OnRemoved});
    }
    _cash = cash;
    if (_cash) _cash->ON_CASH_COLLECTED.Add({this, &RunStats::OnCashCollected});
    _supplies = supplies;
    if (_supplies) {
        _supplies->ON_SUPPLY_PICKED.Add({this, &RunStats::OnSupplyPicked});
        _supplies->ON_SUPPLY_DELIVERED.Add({this, &RunStats::OnSupplyDelivered});
    }

    // The reception is never bought, only upgraded.
    if (auto* desk = _gameManager->Reception) Watch(desk->Model(), false);
    for (auto* room : _gameManager->Rooms) {
        room->ON_CLEANED.Add({this, &RunStats::OnCleaned});
        // The model is kept beside its controller because the destruction notice comes from the
        // model, and this pair tells which controller to forget.
        _rooms.emplace_back(room, &room->Model());
        Watch(room->Model(), true);
    }
    for (auto* toilet : _gameManager->Toilets) {
        toilet->ON_VISITED.Add({this, &RunStats::OnVisited});
        _toilets.emplace_back(toilet, &toilet->Model());
        Watch(toilet->Model(), true);
    }
    for (const auto& [targetLvl, area] : _gameManager->AreasMap) Watch(area->Model(), true);
    if (entities) {
        for (const auto& cleaner : entities->Cleaners()) Watch(cleaner->Model(), true);
        if (auto* elevator = entities->Elevator()) Watch(elevator->Model(), true);
    }
    if (_supplies) {
        for (auto* staff : _supplies->Staff()) {
            // The staff list is typed more widely than loaders, so the cast picks out the loaders
            // and passes over the rest.
            if (auto* loader = dynamic_cast<Level::Entity::Loader::LoaderController*>(staff))
                Watch(loader->Model(), true);
        }
    }
}

void RunStats::Detach() {
    // _gameManager doubles as the attached flag: it is set by Attach and cleared last here, which
    // makes a second call return at once.
    if (!_gameManager) return;
    _gameManager->LEVEL_CHANGED.Remove({this, &RunStats::OnLevelChanged});
    if (_reception) {
        _reception->ON_CUSTOMER_CHECKED_IN.Remove({this, &RunStats::OnCheckedIn});
        _reception->ON_CUSTOMER_REMOVED.Remove({this, &RunStats::OnRemoved});
    }
    if (_cash) _cash->ON_CASH_COLLECTED.Remove({this, &RunStats::OnCashCollected});
    if (_supplies) {
        _supplies->ON_SUPPLY_PICKED.Remove({this, &RunStats::OnSupplyPicked});
        _supplies->ON_SUPPLY_DELIVERED.Remove({this, &RunStats::OnSupplyDelivered});
    }
    // Rooms and toilets whose models were destroyed have already left these lists through
    // OnObservableDestroyed, so the loops touch the remaining ones.
    for (const auto& [room, model] : _rooms) room->ON_CLEANED.Remove({this, &RunStats::OnCleaned});
    for (const auto& [toilet, model] : _toilets) toilet->ON_VISITED.Remove({this, &RunStats::OnVisited});
    for (const auto& watched : _watched) watched.model->RemoveObserver(*this);
    _rooms.clear();
    _toilets.clear();
    _watched.clear();
    _reception = nullptr;
    _cash = nullptr;
    _supplies = nullptr;
    _gameManager = nullptr;
}

// Starts the comparison for one model: records its present state as the baseline and then observes
// it. A place already bought at this moment therefore never counts as a purchase unless it is
// first seen unbought.
void RunStats::Watch(Level::Core::EntityModel& model, bool canBeBought) {
    const std::string type(Domain::ToString(model.Type));
    // try_emplace adds a zero for a new kind but keeps an existing total: with 3 rooms bought in
    // an earlier hotel, the entry stays 3.
    if (canBeBought) _purchases.try_emplace(type, 0);
    // A model with a single level gets no zero entry, as it has nothing to be upgraded to.
    if (model.GetLvlLength() > 1) _upgrades.try_emplace(type, 0);
    _watched.push_back({&model, model.IsPurchased, model.Lvl});
    model.AddObserver(*this);
}

// The notice does not say what changed, so the model is compared with the state stored at the
// previous notice.
void RunStats::OnObjectChanged(Core::Observer::Observable& observable) {
    auto it = std::find_if(_watched.begin(), _watched.end(),
                           [&observable](const Watched& w) { return w.model == &observable; });
    if (it == _watched.end()) return;
    const Level::Core::EntityModel& model = *it->model;
    const std::string type(Domain::ToString(model.Type));
    // Counts the step from unbought to bought; later notices from the same bought model find the
    // flag already set and add nothing.
    if (model.IsPurchased && !it->isPurchased) {
        ++_purchases[type];
        if (_clock && _gameManager) _purchaseLog.push_back({_clock(), _gameManager->Model.Hotel, type, 0});
    }
    // Adds the levels gained, not the number of notices: going from 1 to 3 in one change adds 2. A
    // drop adds nothing, but the baseline below follows it down.
    if (model.Lvl > it->lvl) _upgrades[type] += model.Lvl - it->lvl;
    it->isPurchased = model.IsPurchased;
    it->lvl = model.Lvl;
}

// Compares addresses and does not call into the dying model or its controller. Dropping the
// entries here keeps Detach from reaching them later.
void RunStats::OnObservableDestroyed(Core::Observer::Observable& observable) {
    std::erase_if(_watched, [&observable](const Watched& w) { return w.model == &observable; });
    std::erase_if(_rooms, [&observable](const auto& room) { return room.second == &observable; });
    std::erase_if(_toilets, [&observable](const auto& toilet) { return toilet.second == &observable; });
}

void RunStats::OnLevelChanged(int lvl) {
    ++_levelUps;
    if (!_clock) return;
    _levelUpSeconds.push_back(_clock());
    // The hotel is written as 0 when no manager is attached; the type stays empty for a level
    // gain.
    _levelUpLog.push_back({_levelUpSeconds.back(), _gameManager ? _gameManager->Model.Hotel : 0, {}, lvl});
}

void RunStats::SampleIfDue() {
    if (!_clock) return;
    const double now = _clock();
    // With _nextSample at 60 and now at 200, the loop below steps to 120, 180 and 240, and one
    // sample stamped 200 is taken.
    if (now < _nextSample) return;
    // A long frame (or the time between hotels) skips minutes rather than repeating one sample.
    while (_nextSample <= now) _nextSample += kSampleEvery;
    // Checked after the schedule has moved on, so a minute that passed between hotels is not
    // sampled late in the next one.
    if (!_gameManager) return;
    int purchases = 0;
    // A running total over all kinds and all hotels so far, not the purchases of this minute.
    for (const auto& [type, count] : _purchases) purchases += count;
    const auto& model = _gameManager->Model;
    const int guests = _reception ? static_cast<int>(_reception->Customers().size()) : 0;
    _timeline.push_back({now, model.Cash, model.Hotel, model.LoadLvl(), model.LoadProgress(), guests,
                         _guestsCheckedIn, purchases});
}

void RunStats::OnCheckedIn(Level::Units::UnitController* /*guest*/,
                           Level::Entity::Room::RoomController* /*room*/) {
    ++_guestsCheckedIn;
}

void RunStats::OnRemoved(Level::Units::UnitController* /*guest*/) {
    ++_guestsLeft;
}

void RunStats::OnCleaned(Level::Entity::Room::RoomController* /*room*/) {
    ++_roomsCleaned;
}

void RunStats::OnVisited(Level::Entity::Toilet::ItemToiletController* /*cabine*/) {
    ++_toiletVisits;
}

void RunStats::OnSupplyPicked(Domain::InventoryType /*type*/) {
    ++_suppliesPicked;
}

void RunStats::OnSupplyDelivered(Domain::InventoryType /*type*/) {
    ++_suppliesDelivered;
}

void RunStats::OnCashCollected(std::int64_t amount) {
    _cashCollected += amount;
}

void RunStats::Fill(nlohmann::json& report) const {
    // Assigned as an empty object first, so the key is present even when no kind was seen.
    report["purchases"] = nlohmann::json::object();
    for (const auto& [type, count] : _purchases) report["purchases"][type] = count;
    report["upgrades"] = nlohmann::json::object();
    for (const auto& [type, count] : _upgrades) report["upgrades"][type] = count;
    report["guests_checked_in"] = _guestsCheckedIn;
    report["guests_left"] = _guestsLeft;
    report["rooms_cleaned"] = _roomsCleaned;
    report["toilet_visits"] = _toiletVisits;
    report["supplies_picked"] = _suppliesPicked;
    report["supplies_delivered"] = _suppliesDelivered;
    report["cash_collected"] = _cashCollected;
    report["level_ups"] = _levelUps;
    report["hotels_visited"] = _hotelsVisited;
    // Without a clock the time keys below are left out altogether rather than written empty.
    if (!_clock) return;
    report["level_up_seconds"] = _levelUpSeconds;
    report["hotel_seconds"] = _hotelSeconds;
    auto& timeline = report["timeline"] = nlohmann::json::array();
    for (const Sample& s : _timeline) {
        timeline.push_back({{"s", s.seconds}, {"cash", s.cash}, {"hotel", s.hotel}, {"level", s.level},
                            {"progress", s.progress}, {"guests", s.guests},
                            {"guests_checked_in", s.guestsCheckedIn}, {"purchases", s.purchases}});
    }
    auto& bySeconds = report["purchase_seconds"] = nlohmann::json::object();
    // Gives each known kind an array, so one without timed purchases shows an empty list. The list
    // can be shorter than the count if some purchases happened without a clock.
    for (const auto& [type, count] : _purchases) bySeconds[type] = nlohmann::json::array();
    // bySeconds stays valid while this key is added, because nlohmann::json keeps its objects in a
    // std::map by default.
    auto& purchaseLog = report["purchase_log"] = nlohmann::json::array();
    for (const Moment& m : _purchaseLog) {
        bySeconds[m.type].push_back(m.seconds);
        purchaseLog.push_back({{"s", m.seconds}, {"hotel", m.hotel}, {"type", m.type}});
    }
    auto& levelUpLog = report["level_up_log"] = nlohmann::json::array();
    for (const Moment& m : _levelUpLog)
        levelUpLog.push_back({{"s", m.seconds}, {"hotel", m.hotel}, {"level", m.level}});
}

}  // namespace Game::Telemetry
