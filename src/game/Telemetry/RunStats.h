#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/Core/Observer/IObserver.h"

namespace Game::Level::Core {
class EntityModel;
}
namespace Game::Level::Entity::Room {
class RoomController;
}
namespace Game::Level::Entity::Toilet {
class ItemToiletController;
class ToiletController;
}  // namespace Game::Level::Entity::Toilet
namespace Game::Domain {
enum class InventoryType;
}
namespace Game::Level::Units {
class UnitController;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Modules::CashModule {
class CashModule;
}
namespace Game::Modules::EntityModule {
class EntityModule;
}
namespace Game::Modules::UtilityModule {
class UtilityModule;
}
namespace Game::Modules::ReceptionModule {
class ReceptionModule;
}

namespace Game::Telemetry {

// What a run did, for its report: purchases and upgrades by entity kind, guests checked in and gone,
// rooms cleaned, toilet visits, supplies picked up and delivered, cash picked up and hotel levels
// gained. It listens to one hotel at a time (the play
// state attaches it when play starts and detaches it before the hotel goes) and adds up over every
// hotel of the run. Places bought or upgraded before it attached are not counted. With a clock it also
// keeps a time line: a sample of the wallet, the hotel and its guests every game minute, and the
// second of every purchase and level-up, so that the pace of a hotel can be plotted.
class RunStats final : public Core::Observer::IObserver {
public:
    RunStats() = default;
    ~RunStats() override;
    RunStats(const RunStats&) = delete;
    RunStats& operator=(const RunStats&) = delete;

    // Listens to the manager's level changes, the rooms' cleaning, the toilet blocks' visits, the
    // modules' guests, collections and supplies, and the models of the reception, the rooms, the
    // toilet blocks and the areas the manager holds now, of the entity module's cleaners and of the
    // supply module's loaders. Any module may be missing. A hotel attached before is let go first.
    void Attach(Managers::GameManager& gameManager, Modules::ReceptionModule::ReceptionModule* reception,
                Modules::CashModule::CashModule* cash,
                Modules::EntityModule::EntityModule* entities = nullptr,
                Modules::UtilityModule::UtilityModule* supplies = nullptr);
    // Stops listening; the counts stay. Safe to repeat.
    void Detach();
    // Seconds of the run, read when a hotel level is gained; without it the times are not kept.
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
    bool IsAttached() const { return _gameManager != nullptr; }
    // Called every frame: takes the time line's sample when a game minute has passed. Between hotels
    // (nothing attached) the minute is skipped.
    void SampleIfDue();

    // One sample of the time line.
    struct Sample {
        double seconds;
        std::int64_t cash;
        int hotel;
        int level;
        int progress;
        int guests;
        int guestsCheckedIn;
        int purchases;
    };
    // A purchase or level-up at a game second, in a hotel.
    struct Moment {
        double seconds;
        int hotel;
        std::string type;  // entity type name; empty for a level-up
        int level;
    };
    const std::vector<Sample>& Timeline() const { return _timeline; }
    const std::vector<Moment>& PurchaseLog() const { return _purchaseLog; }
    const std::vector<Moment>& LevelUpLog() const { return _levelUpLog; }

    // By entity type name ("Room", "Area", ...). Every kind seen in a hotel has an entry, 0 or more.
    const std::map<std::string, int>& Purchases() const { return _purchases; }
    const std::map<std::string, int>& Upgrades() const { return _upgrades; }
    int GuestsCheckedIn() const { return _guestsCheckedIn; }
    int GuestsLeft() const { return _guestsLeft; }
    int RoomsCleaned() const { return _roomsCleaned; }
    int ToiletVisits() const { return _toiletVisits; }
    int SuppliesPicked() const { return _suppliesPicked; }
    int SuppliesDelivered() const { return _suppliesDelivered; }
    std::int64_t CashCollected() const { return _cashCollected; }
    int LevelUps() const { return _levelUps; }
    // The scene index of each hotel entered, in order (a return counts again), and when each was
    // entered in the clock's seconds.
    const std::vector<int>& HotelsVisited() const { return _hotelsVisited; }
    const std::vector<double>& HotelSeconds() const { return _hotelSeconds; }
    // When each level was gained, in the clock's seconds.
    const std::vector<double>& LevelUpSeconds() const { return _levelUpSeconds; }

    // Writes the counts under their report names.
    void Fill(nlohmann::json& report) const;

    void OnObjectChanged(Core::Observer::Observable& observable) override;
    void OnObservableDestroyed(Core::Observer::Observable& observable) override;

private:
    // A model with what it was when last seen.
    struct Watched {
        Level::Core::EntityModel* model;
        bool isPurchased;
        int lvl;
    };

    void Watch(Level::Core::EntityModel& model, bool canBeBought);
    void OnLevelChanged(int lvl);
    void OnCheckedIn(Level::Units::UnitController* guest, Level::Entity::Room::RoomController* room);
    void OnRemoved(Level::Units::UnitController* guest);
    void OnCleaned(Level::Entity::Room::RoomController* room);
    void OnVisited(Level::Entity::Toilet::ItemToiletController* cabine);
    void OnSupplyPicked(Domain::InventoryType type);
    void OnSupplyDelivered(Domain::InventoryType type);
    void OnCashCollected(std::int64_t amount);

    Managers::GameManager* _gameManager = nullptr;
    Modules::ReceptionModule::ReceptionModule* _reception = nullptr;
    Modules::CashModule::CashModule* _cash = nullptr;
    Modules::UtilityModule::UtilityModule* _supplies = nullptr;
    // Each room with its model, so that a room whose model goes is dropped without touching it.
    std::vector<std::pair<Level::Entity::Room::RoomController*, const Level::Core::EntityModel*>> _rooms;
    std::vector<std::pair<Level::Entity::Toilet::ToiletController*, const Level::Core::EntityModel*>>
        _toilets;
    std::vector<Watched> _watched;

    std::map<std::string, int> _purchases;
    std::map<std::string, int> _upgrades;
    int _guestsCheckedIn = 0;
    int _guestsLeft = 0;
    int _roomsCleaned = 0;
    int _toiletVisits = 0;
    int _suppliesPicked = 0;
    int _suppliesDelivered = 0;
    std::int64_t _cashCollected = 0;
    int _levelUps = 0;
    std::function<double()> _clock;
    std::vector<double> _levelUpSeconds;
    std::vector<int> _hotelsVisited;
    std::vector<double> _hotelSeconds;
    static constexpr double kSampleEvery = 60.0;
    double _nextSample = kSampleEvery;
    std::vector<Sample> _timeline;
    std::vector<Moment> _purchaseLog;
    std::vector<Moment> _levelUpLog;
};

}  // namespace Game::Telemetry
