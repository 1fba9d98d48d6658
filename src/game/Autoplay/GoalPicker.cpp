/*
 * Turns the current state of a hotel into an ordered list of goals for an automatic player.
 * Candidates collects desks, cleaning spots, cash piles and affordable payments, passes each
 * through the caller's filter, sorts them and appends a waiting goal. Payments must be both
 * affordable and registered with the manager, while PriceOwed answers for one spot regardless of
 * either. Nothing is remembered between calls.
 */
#include "game/Autoplay/GoalPicker.h"

#include <algorithm>

#include "engine/Scene/Transform.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Managers/GameManager.h"

namespace Game::Autoplay {

using Level::Core::ItemController;
using Level::Core::ItemType;

namespace {

// Pay goals: rooms bring guests, the reception's upgrade a receptionist, an area only more rooms.
constexpr float kRoomRank = 0.0f;
// The price is added to these bases, so the groups stay apart only while prices are below one
// million.
constexpr float kReceptionRank = 1.0e6f;
constexpr float kAreaRank = 2.0e6f;

// Height is left out, so a spot's distance depends on x and z alone.
float FloorDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

Goal SpotGoal(GoalKind kind, ItemController& item, bool stand, float rank) {
    return {kind, &item, item.Transform()->Position(), item.Radius(), stand, rank};
}

}  // namespace

namespace {

int RoomPrice(const Level::Entity::Room::RoomModel& model) {
    if (!model.IsPurchased) return model.PricePurchase;
    return model.IsMaxed ? 0 : model.PriceUpdate;
}

}  // namespace

// Spots are matched by address. A locked area owes 0 here, just as Candidates offers no payment
// for it.
int GoalPicker::PriceOwed(const Managers::GameManager& manager, const ItemController* spot) {
    int price = 0;
    for (auto* room : manager.Rooms) {
        if (&room->ItemBuyUpdate() == spot) price = RoomPrice(room->Model());
    }
    if (auto* reception = manager.Reception; reception && &reception->ItemBuyUpdate() == spot)
        price = reception->Model().IsMaxed ? 0 : reception->Model().PriceUpdate;
    for (const auto& [targetLvl, area] : manager.AreasMap) {
        if (&area->ItemBuyUpdate() == spot && !area->Model().IsPurchased && !area->Model().IsLocked)
            price = area->Model().PricePurchase;
    }
    return std::max(price, 0);
}

bool GoalPicker::IsRegistered(const Managers::GameManager& manager, const ItemController* item) {
    const auto& items = manager.Items();
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<Goal> GoalPicker::Candidates(const Managers::GameManager& manager, const glm::vec3& player,
                                         const Avoided& avoided) {
    std::vector<Goal> goals;
    // An empty filter function lets every goal through.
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

    // Unlike payments, piles are not checked against the manager's list; holding cash is enough.
    // The false marks a goal that does not ask the player to stand.
    const auto pile = [&](ItemController& item, std::int64_t cash) {
        if (cash > 0)
            add(SpotGoal(GoalKind::CollectCash, item, false,
                         FloorDistance(player, item.Transform()->Position())));
    };
    if (reception) pile(reception->ItemCashPile(), reception->Model().Cash);
    for (auto* room : manager.Rooms) pile(room->ItemCashPile(), room->Model().Cash);

    const std::int64_t wallet = manager.Model.Cash;
    const auto pay = [&](ItemController& spot, int price, float rank) {
        // The whole price must be in the wallet: a price of 300 with 250 in hand gives no goal.
        if (price > 0 && price <= wallet && IsRegistered(manager, &spot))
            add(SpotGoal(GoalKind::Pay, spot, true, rank + static_cast<float>(price)));
    };
    for (auto* room : manager.Rooms) pay(room->ItemBuyUpdate(), RoomPrice(room->Model()), kRoomRank);
    if (reception && !reception->Model().IsMaxed)
        pay(reception->ItemBuyUpdate(), reception->Model().PriceUpdate, kReceptionRank);
    for (const auto& [targetLvl, area] : manager.AreasMap) {
        const auto& model = area->Model();
        // A locked area's spot only tells the player the level it waits for.
        if (!model.IsPurchased && !model.IsLocked) pay(area->ItemBuyUpdate(), model.PricePurchase, kAreaRank);
    }

    // Kind decides first, in the order of the enum's values, so distances are never weighed
    // against prices. Room payments of 500 and 200 and a reception upgrade of 100 rank 500, 200
    // and 1000100, giving 200, 500, then the upgrade. Equal ranks keep the order in which they
    // were collected.
    std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.rank < b.rank;
    });

    // Waiting on the player's desk takes the next guest the moment a room is reserved for it.
    Goal wait;
    // Added after the sort and past the filter, so the list is never empty and this goal stays
    // last whatever the value of its kind.
    wait.kind = GoalKind::Wait;
    wait.stand = true;
    if (reception && !reception->Items().empty() && reception->Model().ReceptionistCount < 1) {
        const auto& desk = *reception->Items().front();
        wait.position = desk.Transform()->Position();
        wait.radius = desk.Radius();
    } else if (reception) {
        // With a receptionist at work or no desk at all, the reception's cash pile is the waiting
        // place.
        wait.position = reception->ItemCashPile().Transform()->Position();
        wait.radius = reception->ItemCashPile().Radius();
    } else {
        // Without a reception the player waits where it already stands.
        wait.position = player;
        wait.radius = 1.0f;
    }
    goals.push_back(wait);
    return goals;
}

}  // namespace Game::Autoplay
