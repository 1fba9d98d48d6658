#pragma once

#include <cstdint>
#include <string>

#include "game/Core/Observer/Observable.h"
#include "game/Domain/EntityType.h"

namespace Game::Level::Core {

// The shared state of every place that is bought, upgraded or revealed as the hotel grows. Each
// kind adds its own values and copies them from its level table.
class EntityModel : public Game::Core::Observer::Observable {
public:
    EntityModel(std::string id, int lvl, Domain::EntityType type);
    ~EntityModel() override = 0;

    // Number of entries of the kind's level table; 0 for kinds without levels.
    virtual int GetLvlLength() const;
    // Moves LvlNext on from Lvl, marks the model maxed at the end of the table (for good) and
    // copies the level values.
    virtual void UpdateModel();
    // Copies the next upgrade's price and target from entry LvlNext and the working values from
    // entry Lvl. Nothing to copy for kinds without levels.
    virtual void GetUpdatedValues();

    Domain::EntityType Type = Domain::EntityType::None;
    std::string ID;
    std::int64_t Cash = 0;  // in the entity's cash pile
    int Lvl = 0;
    int LvlNext = 0;  // equals Lvl at the maximum
    bool IsPurchased = false;
    bool IsMaxed = false;
    bool IsLocked = false;  // waiting for a hotel level
    int PricePurchase = 0;  // still to pay; counts down during payment
    int PriceUpdate = 0;    // still to pay for the next upgrade
    int Area = 0;
    int TargetPurchaseValue = 0;  // progress, hotel level or number of levels, by kind
    int TargetUpdateProgress = 0;
    int PurchaseProgressReward = 0;
    int UpdateProgressReward = 0;
};

}  // namespace Game::Level::Core
