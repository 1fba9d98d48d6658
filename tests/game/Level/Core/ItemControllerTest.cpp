/*
 * Checks the spots that units and the player stand on: the size of one payment step, the values a
 * new spot starts with, the events it raises and the names of its types. Each event hands its
 * listeners the spot itself, so one handler can serve many spots. The toilet cabin's spot adds a
 * view that shares its model and a visit count that decides whether it is available.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"

namespace Game::Level::Core {
namespace {

// The step is the smaller of the cash held and 10, so 7 gives 7 and 11 gives 10. The last case is
// beyond the range of 32 bits and still gives 10.
TEST(ItemControllerTest, GetAmountTakesAtMostTenPerStep) {
    const struct {
        std::int64_t cash;
        std::int64_t amount;
    } cases[] = {{0, 0}, {1, 1}, {7, 7}, {9, 9}, {10, 10}, {11, 10}, {5'000'000'000LL, 10}};
    for (const auto& c : cases) EXPECT_EQ(ItemController::GetAmount(c.cash), c.amount) << c.cash;
}

TEST(ItemControllerTest, NewSpotHoldsItsPlaceAndAnIdleModel) {
    Engine::Scene::GameObject spot("Spot");
    const ItemController item(&spot.GetTransform(), 1.5f, Domain::ItemType::BuyUpdate);
    EXPECT_EQ(item.Transform(), &spot.GetTransform());
    EXPECT_FLOAT_EQ(item.Radius(), 1.5f);
    EXPECT_EQ(item.Type(), Domain::ItemType::BuyUpdate);
    EXPECT_EQ(item.Area, 0);
    EXPECT_EQ(item.Model().Duration, 0.0f);
    EXPECT_EQ(item.Model().DurationNominal, 0.0f);

    // A spot cannot exist without a place, so a null transform is refused at construction.
    EXPECT_THROW(ItemController(nullptr, 1.0f, Domain::ItemType::Clean), std::invalid_argument);
}

TEST(ItemControllerTest, EachFireRaisesOnlyItsOwnEventWithTheSpot) {
    Engine::Scene::GameObject spot("Spot");
    ItemController item(&spot.GetTransform(), 1.0f, Domain::ItemType::DropInventory);
    std::vector<std::string> heard;
    // Builds one handler per event. The name is captured by value because the parameter is gone
    // once this call returns, while the list is captured by reference so that the handlers write
    // to the same one.
    auto record = [&heard](std::string name) {
        return [&heard, name](ItemController* source) {
            heard.push_back(name);
            EXPECT_NE(source, nullptr);
        };
    };
    ItemController* lastSource = nullptr;
    item.PLAYER_ON_ITEM.Add(record("PLAYER_ON_ITEM"));
    item.ITEM_FINISHED.Add(record("ITEM_FINISHED"));
    item.UNIT_LEFT_TOILET_CABINE.Add(record("UNIT_LEFT_TOILET_CABINE"));
    // A second listener on the same event: both must be called, and this one keeps the pointer to
    // prove that the source is the firing spot.
    item.ITEM_FINISHED.Add([&lastSource](ItemController* source) { lastSource = source; });

    item.FirePlayerOnItem();
    item.FireItemFinished();
    item.FireUnitLeftToiletCabine();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"PLAYER_ON_ITEM", "ITEM_FINISHED", "UNIT_LEFT_TOILET_CABINE"}));
    EXPECT_EQ(lastSource, &item);

    // Nothing listens to this spot, and firing must then simply do nothing.
    ItemController quiet(&spot.GetTransform(), 1.0f, Domain::ItemType::Clean);
    EXPECT_NO_THROW(quiet.FireItemFinished());
}

TEST(ItemControllerTest, ToiletCabineHasPaperWhileVisitsRemain) {
    Engine::Scene::GameObject cabine("Cabine");
    auto& view = cabine.AddComponent<Entity::Toilet::ItemToiletCabineView>();
    Entity::Toilet::ItemToiletController item(&cabine.GetTransform(), 0.5f, Domain::ItemType::DropInventory, &view,
                                              "Hotel1WC0DropInventory0", 2);
    EXPECT_EQ(item.View, &view);
    // Comparing addresses proves that the view reads the spot's own model and not a copy that
    // would stop following it.
    EXPECT_EQ(view.Model(), &item.Model()) << "the cabin's fill bar shows the spot";
    EXPECT_THROW(Entity::Toilet::ItemToiletController(&cabine.GetTransform(), 0.5f, Domain::ItemType::DropInventory,
                                                      nullptr, "NoView", 2),
                 std::invalid_argument);
    EXPECT_EQ(item.ID, "Hotel1WC0DropInventory0");
    // The last constructor argument ends up as the area, which a plain spot leaves at 0.
    EXPECT_EQ(item.Area, 2);
    EXPECT_EQ(item.Type(), Domain::ItemType::DropInventory);

    // Available means fewer visits than the maximum: 2 of 3 is, 3 of 3 is not. A count past the
    // maximum and a maximum of 0 are unavailable too.
    const struct {
        int visits, max;
        bool available;
    } cases[] = {{0, 0, false}, {0, 3, true}, {2, 3, true}, {3, 3, false}, {4, 3, false}};
    for (const auto& c : cases) {
        item.VisitsCount = c.visits;
        item.VisitsCountMax = c.max;
        EXPECT_EQ(item.IsAvailable(), c.available) << c.visits << "/" << c.max;
    }
}

TEST(ItemControllerTest, ItemTypeNamesFollowTheValues) {
    EXPECT_EQ(ToString(Domain::ItemType::None), "None");
    EXPECT_EQ(ToString(Domain::ItemType::DropInventory), "DropInventory");
    EXPECT_EQ(ToString(Domain::ItemType::GetInventory), "GetInventory");
    // Pins the number as well as the name, so inserting a type ahead of this one fails here.
    EXPECT_EQ(static_cast<int>(Domain::ItemType::GetInventory), 7);
    // A value without a name gives an empty string instead of failing.
    EXPECT_EQ(ToString(static_cast<Domain::ItemType>(8)), "");
}

}  // namespace
}  // namespace Game::Level::Core
