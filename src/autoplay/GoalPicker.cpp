/*
 * Turns the hotel's present state into a sorted list of goals for the bot, and answers smaller
 * questions about prices, carried paper and listed spots. Candidates gathers goals group by group
 * through one filter, sorts them by kind and then by rank, and appends the waiting goal last. Rank
 * is a floor distance, or for paying a price on top of a band, so it compares only within one
 * kind. PriceOwed follows the same price rules as the paying goals but ignores the wallet. No
 * state is kept between calls.
 */
#include "autoplay/GoalPicker.h"

#include <algorithm>

#include "engine/Scene/Transform.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/States/ElevatorPurchasedState.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Entity/Utility/UtilityController.h"
#include "game/Level/Inventory/InventoryController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Managers/GameManager.h"

namespace Autoplay {

using Game::Level::Core::ItemController;
using Game::Domain::ItemType;

namespace {

using Game::Domain::InventoryType;

// Pay goals: rooms bring guests and toilet blocks their fees and progress; hired staff take chores
// off the player; the reception's upgrade brings a receptionist, staff upgrades quicker chores, an
// area only more rooms.
constexpr float kRoomRank = 0.0f;
// A pay goal's rank is its band plus the price, and lower goes first: a room at 3000 ranks 3000
// and a hire at 200 ranks 500200, so the room wins. This order between neighbouring bands holds
// while prices stay below the gap of 500000.
constexpr float kStaffRank = 0.5e6f;
constexpr float kReceptionRank = 1.0e6f;
constexpr float kStaffUpgradeRank = 1.5e6f;
constexpr float kAreaRank = 2.0e6f;
// The elevator is a hotel's last purchase.
constexpr float kElevatorRank = 3.0e6f;

// Height is left out, so a spot's y position does not change its rank.
float FloorDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

Goal SpotGoal(GoalKind kind, ItemController& item, bool stand, float rank) {
    return {kind, &item, item.Transform()->Position(), item.Radius(), stand, rank};
}

}  // namespace

namespace {

// What the place's spot asks for now: its price until it is bought, then its next level's.
int PlacePrice(const Game::Level::Core::EntityModel& model) {
    // One spot serves both purchase and upgrades, so the flag picks the price: with 500 to buy and
    // 200 to upgrade it gives 500, then 200, then 0 once maxed. Callers take 0 as nothing to pay.
    if (!model.IsPurchased) return model.PricePurchase;
    return model.IsMaxed ? 0 : model.PriceUpdate;
}

// The item must not be null. The type test comes first, so an item that is not waiting for a drop
// is turned down before the cast.
Game::Level::Entity::Toilet::ItemToiletController* PaperCabine(ItemController* item) {
    if (item->Type() != ItemType::DropInventory) return nullptr;
    auto* cabine = dynamic_cast<Game::Level::Entity::Toilet::ItemToiletController*>(item);
    return cabine && cabine->View && cabine->View->TargetInventory() == InventoryType::ToiletPaper ? cabine
                                                                                                   : nullptr;
}

}  // namespace

// Empty slots and other goods are skipped: paper, null, paper counts as 2. Without a player the
// answer is 0.
int GoalPicker::CarriedPaper(const Game::Managers::GameManager& manager) {
    if (!manager.Player) return 0;
    const auto& carried = manager.Player->Model().Inventories;
    return static_cast<int>(std::count_if(carried.begin(), carried.end(), [](const auto* inventory) {
        return inventory && inventory->Type() == InventoryType::ToiletPaper;
    }));
}

// Spots are matched by address and never read, so a null or unknown spot matches nothing and
// leaves the price at 0.
int GoalPicker::PriceOwed(const Game::Managers::GameManager& manager, const ItemController* spot,
                          const Staff& staff) {
    int price = 0;
    for (auto* room : manager.Rooms) {
        if (&room->ItemBuyUpdate() == spot) price = PlacePrice(room->Model());
    }
    for (auto* toilet : manager.Toilets) {
        if (&toilet->ItemBuyUpdate() == spot) price = PlacePrice(toilet->Model());
    }
    for (auto* cleaner : staff.cleaners) {
        if (&cleaner->ItemBuyUpdate() == spot) price = PlacePrice(cleaner->Model());
    }
    for (auto* loader : staff.loaders) {
        if (&loader->ItemBuyUpdate() == spot) price = PlacePrice(loader->Model());
    }
    // The reception has no purchase step, so only its upgrade price counts.
    if (auto* reception = manager.Reception; reception && &reception->ItemBuyUpdate() == spot)
        price = reception->Model().IsMaxed ? 0 : reception->Model().PriceUpdate;
    for (const auto& [targetLvl, area] : manager.AreasMap) {
        if (&area->ItemBuyUpdate() == spot && !area->Model().IsPurchased && !area->Model().IsLocked)
            price = area->Model().PricePurchase;
    }
    if (auto* elevator = manager.Elevator; elevator && &elevator->BuyUpdateItem() == spot &&
                                           !elevator->Model().IsPurchased && !elevator->Model().IsLocked)
        price = elevator->Model().PricePurchase;
    return std::max(price, 0);
}

// Compares addresses in a linear search, so an item counts only if that very object is in the
// list.
bool GoalPicker::IsRegistered(const Game::Managers::GameManager& manager, const ItemController* item) {
    const auto& items = manager.Items();
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<Goal> GoalPicker::Candidates(const Game::Managers::GameManager& manager, const glm::vec3& player,
                                         const Avoided& avoided, const Staff& staff) {
    std::vector<Goal> goals;
    // An empty std::function throws when called, so it is tested before it is asked.
    const auto add = [&](Goal goal) {
        if (!avoided || !avoided(goal)) goals.push_back(goal);
    };
    auto* reception = manager.Reception;

    // A desk is listed only while a room is reserved for its head guest and no receptionist works it.
    if (reception) {
        for (const auto& desk : reception->Items()) {
            if (IsRegistered(manager, desk.get()))
                add(SpotGoal(GoalKind::ServeDesk, *desk, true,
                             FloorDistance(player, desk->Transform()->Position())));
        }
    }
    for (ItemController* item : manager.Items()) {
        if (item->Type() == ItemType::Clean)
            add(SpotGoal(GoalKind::Clean, *item, true, FloorDistance(player, item->Transform()->Position())));
    }

    // A cabin that ran out waits in the list until a roll lands in it; one roll per stop next to it.
    std::vector<ItemController*> waiting;
    for (ItemController* item : manager.Items()) {
        if (PaperCabine(item)) waiting.push_back(item);
    }
    // Rolls for every cabin waiting, as many as the player can carry, are fetched before the round.
    const int carried = CarriedPaper(manager);
    bool fetching = false;
    // Fetching needs more waiting cabins than rolls and a free slot. With 3 cabins and 1 roll the
    // bot fetches; with 3 rolls, or no space left, it goes on to deliver what it has.
    if (static_cast<int>(waiting.size()) > carried && manager.Player &&
        manager.Player->Model().HasInventorySpace() && manager.Utility) {
        const auto& spots = manager.Utility->ItemsMap();
        const auto it = spots.find(InventoryType::ToiletPaper);
        if (it != spots.end() && it->second && it->second->Type() == ItemType::GetInventory) {
            // Filled by hand because the store spot's radius comes from the staff data, not from
            // an item; the goal's item keeps its default.
            Goal fetch;
            fetch.kind = GoalKind::Fetch;
            fetch.position = it->second->Position();
            fetch.radius = staff.supplyRadius;
            fetch.stand = true;
            fetch.rank = FloorDistance(player, fetch.position);
            // If the fetch is avoided, this stays false and the rolls already carried can still be
            // delivered. The filter is asked here and again in add, so it must give the same
            // answer both times.
            fetching = !avoided || !avoided(fetch);
            add(fetch);
        }
    }
    // Deliveries are held back while a fetch is listed, so the bot fills up before it starts the
    // round.
    if (carried > 0 && !fetching) {
        for (ItemController* item : waiting)
            add(SpotGoal(GoalKind::Deliver, *item, true,
                         FloorDistance(player, item->Transform()->Position())));
    }

    // A pile is judged by its cash alone, with no check that it is registered. These are the only
    // goals built here with stand set to false.
    const auto pile = [&](ItemController& item, std::int64_t cash) {
        if (cash > 0)
            add(SpotGoal(GoalKind::CollectCash, item, false,
                         FloorDistance(player, item.Transform()->Position())));
    };
    if (reception) pile(reception->ItemCashPile(), reception->Model().Cash);
    for (auto* room : manager.Rooms) pile(room->ItemCashPile(), room->Model().Cash);
    for (auto* toilet : manager.Toilets) pile(toilet->ItemCashPile(), toilet->Model().Cash);

    const std::int64_t wallet = manager.Model.Cash;
    // Each price is checked against the whole wallet on its own: 1000 in cash lists both an 800
    // and a 700 spot, though it pays for only one. The zero test drops maxed places.
    const auto pay = [&](ItemController& spot, int price, float rank) {
        if (price > 0 && price <= wallet && IsRegistered(manager, &spot))
            add(SpotGoal(GoalKind::Pay, spot, true, rank + static_cast<float>(price)));
    };
    for (auto* room : manager.Rooms) pay(room->ItemBuyUpdate(), PlacePrice(room->Model()), kRoomRank);
    for (auto* toilet : manager.Toilets) pay(toilet->ItemBuyUpdate(), PlacePrice(toilet->Model()), kRoomRank);
    // The same spot changes band once the worker is hired: a price of 200 ranks 500200 as a hire
    // and 1500200 as an upgrade, which puts it behind the reception.
    const auto hire = [&](ItemController& spot, const Game::Level::Core::EntityModel& model) {
        pay(spot, PlacePrice(model), model.IsPurchased ? kStaffUpgradeRank : kStaffRank);
    };
    for (auto* cleaner : staff.cleaners) hire(cleaner->ItemBuyUpdate(), cleaner->Model());
    for (auto* loader : staff.loaders) hire(loader->ItemBuyUpdate(), loader->Model());
    if (reception && !reception->Model().IsMaxed)
        pay(reception->ItemBuyUpdate(), reception->Model().PriceUpdate, kReceptionRank);
    for (const auto& [targetLvl, area] : manager.AreasMap) {
        const auto& model = area->Model();
        // A locked area's spot only tells the player the level it waits for.
        if (!model.IsPurchased && !model.IsLocked) pay(area->ItemBuyUpdate(), model.PricePurchase, kAreaRank);
    }
    if (auto* elevator = manager.Elevator) {
        // Its spot is open only while it can be bought (hidden, locked and bought elevators take nothing).
        const auto& model = elevator->Model();
        if (!model.IsPurchased && !model.IsLocked)
            pay(elevator->BuyUpdateItem(), model.PricePurchase, kElevatorRank);
        // Bought and leading somewhere: its inside spot opens the hotels list, once per hotel load.
        auto& inside = elevator->ShowHudItem();
        // The cast gives null for any other state and for no state at all, so neither lists a
        // ride.
        if (dynamic_cast<const Game::Level::Entity::Elevator::States::ElevatorPurchasedState*>(
                elevator->CurrentState()) &&
            IsRegistered(manager, &inside))
            add(SpotGoal(GoalKind::Ride, inside, true, FloorDistance(player, inside.Transform()->Position())));
    }

    // Kinds compare by their order in GoalKind, so reordering that enum changes what the bot does
    // first. The stable sort keeps goals of equal kind and rank in the order they were added.
    std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.rank < b.rank;
    });

    // Waiting on the player's desk takes the next guest the moment a room is reserved for it.
    Goal wait;
    wait.kind = GoalKind::Wait;
    wait.stand = true;
    // The desk is the waiting place only while no receptionist works; otherwise the bot waits at
    // the reception's cash pile, and with no reception it stays where it stands.
    if (reception && !reception->Items().empty() && reception->Model().ReceptionistCount < 1) {
        const auto& desk = *reception->Items().front();
        wait.position = desk.Transform()->Position();
        wait.radius = desk.Radius();
    } else if (reception) {
        wait.position = reception->ItemCashPile().Transform()->Position();
        wait.radius = reception->ItemCashPile().Radius();
    } else {
        wait.position = player;
        wait.radius = 1.0f;
    }
    // Added after the sort and past the filter, so the list is never empty and a caller can always
    // fall back on its last goal.
    goals.push_back(wait);
    return goals;
}

// With a default Staff, hires known only to the caller are not looked up here.
int GoalPicker::PriceOwed(const Game::Managers::GameManager& manager, const ItemController* spot) {
    return PriceOwed(manager, spot, Staff{});
}

std::vector<Goal> GoalPicker::Candidates(const Game::Managers::GameManager& manager, const glm::vec3& player,
                                         const Avoided& avoided) {
    return Candidates(manager, player, avoided, Staff{});
}

}  // namespace Autoplay
