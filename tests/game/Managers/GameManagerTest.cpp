/*
 * Checks the GameManager's registry of spots, its searches over spots, toilets, rooms, entities
 * and areas, and the events it raises. The fixture builds a store, then the manager on it, then a
 * player at the origin, which the manager needs for its distance searches. Spot only creates an
 * item, while Registered also adds it; the fixture owns both and the manager receives plain
 * pointers. Tests that need areas, rooms or toilet blocks build them in a separate EntityWorld and
 * put their pointers into the manager's lists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Level/Entity/EntityFixture.h"
#include "../Level/Entity/Toilet/ToiletFixture.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Config/AreaConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/GameManager.h"

namespace Game::Managers {
namespace {

using Level::Core::EntityController;
using Level::Core::ItemController;
using Domain::ItemType;
namespace fs = std::filesystem;

// An entity that is nothing but a place, for the distance search. It does not own the transform,
// which must outlive it.
class FakeEntity : public EntityController {
public:
    explicit FakeEntity(Engine::Scene::Transform* transform) : _transform(transform) {}
    Engine::Scene::Transform* Transform() const override { return _transform; }

private:
    Engine::Scene::Transform* _transform;
};

// Hears an event through a member function, so that it can be unsubscribed with an equal delegate
// made again.
struct Listener {
    std::vector<std::string>* heard = nullptr;
    std::string name;
    // Runs after the entry is recorded, so a test can change the subscriptions in the middle of a
    // raise; left empty, it does nothing.
    std::function<void()> onHeard;

    void OnLevelChanged(int lvl) {
        heard->push_back(name + std::to_string(lvl));
        if (onHeard) onHeard();
    }
    // Each call builds a new delegate from the same object and member function. It is bound to
    // this address, so the listener must stay in place while subscribed.
    Core::Observer::Handler<int> Handler() { return {this, &Listener::OnLevelChanged}; }
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test processes running side by side, and the counter separates
        // the tests within one process, so no two of them open the same store file.
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("bellhop-gamemanager-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, so a folder left by an earlier run is cleared before
        // the store opens; otherwise its saved record would replace the new game.
        fs::remove_all(folder_);
        store_.Open(folder_ / "store.sqlite");
        // These two values are what a new game starts with, as the first test checks.
        config_ = Config::GameConfig::FromJson({{"DefaultCash", 250}, {"DefaultHotel", 1}}, "test");
        manager_ = std::make_unique<GameManager>(config_, store_);
        auto* view = &Place({0.0f, 0.0f, 0.0f})->Owner().AddComponent<Level::Player::PlayerView>();
        player_ = std::make_unique<Level::Player::PlayerController>(
            view,
            std::make_unique<Level::Player::PlayerModel>(Config::PlayerConfig::PlayerConfig(), config_,
                                                         *manager_),
            context_);
        // The player's model takes the manager, so the manager is built first and learns of its
        // player only here.
        manager_->Player = player_.get();
    }
    void TearDown() override {
        // The manager was built on the store, so it goes before the store closes, and the folder
        // is deleted only once the database file is no longer open.
        manager_.reset();
        store_.Close();
        fs::remove_all(folder_);
    }

    // The object is held by unique_ptr, so the returned transform keeps its address when objects_
    // grows.
    Engine::Scene::Transform* Place(glm::vec3 position) {
        objects_.push_back(std::make_unique<Engine::Scene::GameObject>("Object"));
        objects_.back()->GetTransform().SetPosition(position);
        return &objects_.back()->GetTransform();
    }
    // The default position (100, 100, 100) is about 173 units from the player at the origin, so
    // with the default radius of 1 a spot stays out of the distance search unless a test places
    // it.
    ItemController* Spot(ItemType type, int area, glm::vec3 position = glm::vec3(100.0f),
                         float radius = 1.0f) {
        items_.push_back(std::make_unique<ItemController>(Place(position), radius, type));
        items_.back()->Area = area;
        return items_.back().get();
    }
    ItemController* Registered(ItemType type, int area, glm::vec3 position = glm::vec3(100.0f),
                               float radius = 1.0f) {
        ItemController* item = Spot(type, area, position, radius);
        manager_->AddItem(item);
        return item;
    }

    fs::path folder_;
    Engine::Store::KeyValueStore store_;
    Config::GameConfig config_;
    // Items and the player point into these objects' transforms. Being declared earlier, the
    // objects are destroyed after both.
    std::vector<std::unique_ptr<Engine::Scene::GameObject>> objects_;
    std::vector<std::unique_ptr<ItemController>> items_;
    std::unique_ptr<GameManager> manager_;
    Core::Inject::Context context_;
    std::unique_ptr<Level::Player::PlayerController> player_;
};

TEST_F(GameManagerTest, ModelIsTheStoredRecordOrANewGame) {
    EXPECT_EQ(manager_->Model.Cash, 250);
    EXPECT_EQ(manager_->Model.Hotel, 1);

    manager_->Model.Cash = 1234;
    manager_->Model.Save();
    // A second manager on the same store reads the saved 1234 instead of the configured 250. Only
    // the model comes back: the registry, the areas and the player start empty.
    const GameManager again(config_, store_);
    EXPECT_EQ(again.Model.Cash, 1234);
    EXPECT_TRUE(again.Items().empty());
    EXPECT_TRUE(again.AreasMap.empty());
    EXPECT_EQ(again.Player, nullptr);
}

TEST_F(GameManagerTest, FindUsedItemMatchesTypeAndAreaWithMinusOneForAny) {
    // Registration order decides the -1 queries: three Clean spots qualify and the first one
    // registered wins. The CashPile between them shows that the type is checked as well as the
    // area.
    ItemController* clean1 = Registered(ItemType::Clean, 1);
    ItemController* cash2 = Registered(ItemType::CashPile, 2);
    ItemController* clean2 = Registered(ItemType::Clean, 2);
    ItemController* clean3 = Registered(ItemType::Clean, 3);

    const struct {
        int area;
        ItemType type;
        ItemController* expected;
    } cases[] = {
        {-1, ItemType::Clean, clean1},         {2, ItemType::Clean, clean2},
        {3, ItemType::Clean, clean3},          {4, ItemType::Clean, nullptr},
        {-1, ItemType::CashPile, cash2},       {1, ItemType::CashPile, nullptr},
        {-1, ItemType::GetInventory, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager_->FindUsedItem(c.area, c.type), c.expected)
            << c.area << " " << Domain::ToString(c.type);
    }

    EXPECT_TRUE(GameManager::AreaMatch(-1, 5));
    EXPECT_TRUE(GameManager::AreaMatch(5, 5));
    EXPECT_FALSE(GameManager::AreaMatch(4, 5));
    // Only the query's -1 is a wildcard; a spot of area -1 does not match every query.
    EXPECT_FALSE(GameManager::AreaMatch(5, -1));
}

TEST_F(GameManagerTest, FindClosestUsedItemReturnsTheFirstSpotThePlayerStandsIn) {
    EXPECT_EQ(manager_->FindClosestUsedItem(), nullptr);

    // Straight-line distance in space: a spot above the player is not stood on.
    Registered(ItemType::CashPile, 1, {0.0f, 1.5f, 0.0f}, 1.0f);
    // Exactly on the rim is outside.
    Registered(ItemType::CashPile, 1, {2.0f, 0.0f, 0.0f}, 2.0f);
    // First in the registry to hold the player: 1.5 is less than its radius of 2. The Clean spot
    // after it is nearer, at 0.1, but comes later, so registry order beats distance.
    ItemController* far = Registered(ItemType::BuyUpdate, 1, {1.5f, 0.0f, 0.0f}, 2.0f);
    Registered(ItemType::Clean, 1, {0.1f, 0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(manager_->FindClosestUsedItem(), far);

    player_->Transform()->SetPosition({50.0f, 0.0f, 0.0f});
    EXPECT_EQ(manager_->FindClosestUsedItem(), nullptr);
}

TEST_F(GameManagerTest, RemovedSpotIsNotFoundUntilAddedAgain) {
    int added = 0;
    manager_->ITEM_ADDED.Add([&added](ItemController*) { ++added; });
    ItemController* first = Registered(ItemType::Clean, 1, {0.0f, 0.0f, 0.0f}, 1.0f);
    ItemController* second = Registered(ItemType::Clean, 1, {0.5f, 0.0f, 0.0f}, 1.0f);
    // Never registered, so removing it below must leave the list as it is, just like removing the
    // first spot twice.
    ItemController* absent = Spot(ItemType::Clean, 1);

    manager_->RemoveItem(first);
    manager_->RemoveItem(first);
    manager_->RemoveItem(absent);
    EXPECT_EQ(manager_->Items(), (std::vector<ItemController*>{second}));
    EXPECT_EQ(manager_->FindUsedItem(-1, ItemType::Clean), second);
    EXPECT_EQ(manager_->FindClosestUsedItem(), second);

    manager_->RemoveItem(second);
    EXPECT_EQ(manager_->FindUsedItem(-1, ItemType::Clean), nullptr);
    EXPECT_EQ(manager_->FindClosestUsedItem(), nullptr);

    // Back at the end of the registry, and announced again.
    manager_->AddItem(first);
    manager_->AddItem(second);
    EXPECT_EQ(manager_->Items(), (std::vector<ItemController*>{first, second}));
    // Two announcements from Registered and two from adding the spots back; the removals raise
    // nothing here.
    EXPECT_EQ(added, 4);
}

TEST_F(GameManagerTest, AddingARegisteredSpotAgainChangesNothing) {
    std::vector<ItemController*> added;
    manager_->ITEM_ADDED.Add([&added](ItemController* item) { added.push_back(item); });
    ItemController* spot = Spot(ItemType::CashPile, 1);
    ItemController* other = Spot(ItemType::CashPile, 1);
    manager_->AddItem(spot);
    manager_->AddItem(other);
    // The repeated add neither announces the spot again nor moves it behind the other one.
    manager_->AddItem(spot);
    EXPECT_EQ(added, (std::vector<ItemController*>{spot, other}));
    EXPECT_EQ(manager_->Items(), (std::vector<ItemController*>{spot, other}));

    EXPECT_THROW(manager_->AddItem(nullptr), std::invalid_argument);
}

TEST_F(GameManagerTest, HandlerOfItemAddedMayRemoveTheItemAgain) {
    std::vector<ItemController*> heardByLater;
    // Removes the item while AddItem is still raising the event. The handler after it must still
    // hear the item, and the registry must end up empty, with nothing left for the searches to
    // return.
    manager_->ITEM_ADDED.Add([this](ItemController* item) { manager_->RemoveItem(item); });
    manager_->ITEM_ADDED.Add([&heardByLater](ItemController* item) { heardByLater.push_back(item); });

    ItemController* kept = Spot(ItemType::Clean, 1, {0.0f, 0.0f, 0.0f});
    manager_->AddItem(kept);
    EXPECT_EQ(heardByLater, (std::vector<ItemController*>{kept}));
    EXPECT_TRUE(manager_->Items().empty());
    EXPECT_EQ(manager_->FindUsedItem(-1, ItemType::Clean), nullptr);
    EXPECT_EQ(manager_->FindClosestUsedItem(), nullptr);
}

TEST_F(GameManagerTest, FindToiletWantsABoughtBlockOfExactlyThatArea) {
    // Blocks of a hotel of their own; only their bought flags and areas matter here.
    Testing::EntityWorld hotel;
    // Blocks 1 and 2 are marked as bought and block 0 is not. The loop below puts blocks 0 and 2
    // in area 1 and block 1 in area 2.
    hotel.Model().SavePlaceIsPurchased("Hotel1WC1");
    hotel.Model().SavePlaceIsPurchased("Hotel1WC2");
    std::vector<std::unique_ptr<Level::Entity::Toilet::ToiletController>> blocks;
    for (const auto& [number, area] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
        auto& object = hotel.Attach(Testing::ToiletBlock(Testing::ToiletRecord(number, area, 10), 1, 1));
        blocks.push_back(std::make_unique<Level::Entity::Toilet::ToiletController>(
            object.GetComponent<Level::Entity::Toilet::ToiletView>(), hotel.Context()));
    }
    auto& unbought = *blocks[0];
    auto& otherArea = *blocks[1];
    auto& bought = *blocks[2];
    // The unbought block of area 1 comes first, so finding the bought one proves that the search
    // goes on past it.
    manager_->Toilets = {&unbought, &otherArea, &bought};

    EXPECT_EQ(manager_->FindToilet(1), &bought);
    EXPECT_EQ(manager_->FindToilet(2), &otherArea);
    // Here -1 is no wildcard as it is in FindUsedItem: it is compared like any other area and
    // matches none.
    EXPECT_EQ(manager_->FindToilet(-1), nullptr);
    EXPECT_EQ(manager_->FindToilet(3), nullptr);
}

TEST_F(GameManagerTest, FindAvailableRoomAndClosestEntityTakeTheFirstMatch) {
    EXPECT_EQ(manager_->FindAvailableRoom(), nullptr);
    // Rooms of a hotel of their own; only their places and availability matter here.
    Testing::EntityWorld hotel;
    int number = 1;
    // Each call takes the next room number, so the rooms are distinct records within the same
    // area.
    auto room = [&](glm::vec3 position, bool available) {
        auto& object =
            hotel.Attach(Testing::ViewBuilder::Room(Testing::RoomRecord(number++, 1, 100), 1, position));
        auto made = std::make_unique<Level::Entity::Room::RoomController>(
            object.GetComponent<Level::Entity::Room::RoomView>(), hotel.Context());
        made->SetAvailable(available);
        return made;
    };
    auto area = Testing::MakeArea(hotel, {.Number = 1, .TargetLvl = 1});
    hotel.Manager().AreasMap[1] = area.get();
    auto busyRoom = room({1.0f, 0.0f, 0.0f}, false);
    auto freeFarRoom = room({2.5f, 0.0f, 0.0f}, true);
    auto freeNearRoom = room({0.5f, 0.0f, 0.0f}, true);
    auto& busy = *busyRoom;
    auto& freeFar = *freeFarRoom;
    auto& freeNear = *freeNearRoom;
    // The free room at 2.5 comes before the one at 0.5, so getting the first shows that list order
    // decides and not distance. Once it is taken, the next free one is returned.
    manager_->Rooms = {&busy, &freeFar, &freeNear};
    EXPECT_EQ(manager_->FindAvailableRoom(), &freeFar);
    freeFar.SetAvailable(false);
    EXPECT_EQ(manager_->FindAvailableRoom(), &freeNear);

    FakeEntity away(Place({3.0f, 0.0f, 0.0f}));
    manager_->Entities = {&away, &freeFar, &busy, &freeNear};
    // The limit is exclusive: the entity at exactly 3.0 is passed over and freeFar at 2.5 is the
    // next in the list. With 2.5 as the limit freeFar drops out too, and busy at 1.0 is found
    // although it is not available. With 0.5 even freeNear lies on the edge, so nothing matches.
    EXPECT_EQ(manager_->FindClosestEntity(3.0f), &freeFar);
    EXPECT_EQ(manager_->FindClosestEntity(2.5f), &busy);
    EXPECT_EQ(manager_->FindClosestEntity(0.5f), nullptr);
}

TEST_F(GameManagerTest, SearchesFromThePlayerNeedAPlayer) {
    // Only the manager's pointer is cleared; the fixture still owns the player. No spots or
    // entities are registered, so the searches must throw even when there is nothing to search.
    manager_->Player = nullptr;
    EXPECT_THROW(manager_->FindClosestUsedItem(), std::logic_error);
    EXPECT_THROW(manager_->FindClosestEntity(1.0f), std::logic_error);
}

TEST_F(GameManagerTest, FindAreaMatchesTheNumberAndLogsAMissingOne) {
    const Config::AreaConfig first{.Number = 1, .TargetLvl = 1, .PricePurchase = 0, .Reward = 100};
    const Config::AreaConfig second{.Number = 2, .TargetLvl = 3, .PricePurchase = 500, .Reward = 200};
    Testing::EntityWorld hotel;
    auto area1 = Testing::MakeArea(hotel, first);
    auto area2 = Testing::MakeArea(hotel, second);
    // The map is keyed by target level, so area 2 sits under key 3. FindArea must compare the
    // number of each area instead of looking up the key: 2 is found and 3 is not.
    manager_->AreasMap = {{first.TargetLvl, area1.get()}, {second.TargetLvl, area2.get()}};

    EXPECT_EQ(manager_->FindArea(2), area2.get());

    const fs::path logFile = folder_ / "log.txt";
    ASSERT_TRUE(Engine::Core::Log::OpenFile(logFile.string()));
    // The counter is shared by the whole process, so the test compares it with its value before
    // the two failing searches.
    const int errors = Engine::Core::Log::ErrorCount();
    EXPECT_EQ(manager_->FindArea(7), nullptr);
    EXPECT_EQ(manager_->FindArea(3), nullptr);  // a target level is not a number
    // Closed before the file is read, so that both messages have been written out.
    Engine::Core::Log::CloseFile();

    EXPECT_EQ(Engine::Core::Log::ErrorCount(), errors + 2);
    std::ifstream file(logFile);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Error. Area 7 not found"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Error. Area 3 not found"), std::string::npos);
}

TEST_F(GameManagerTest, RaiseCallsTheHandlersSubscribedWhenItBeganInOrder) {
    std::vector<std::string> heard;
    Listener a{&heard, "a", {}};
    Listener b{&heard, "b", {}};
    Listener c{&heard, "c", {}};
    Listener d{&heard, "d", {}};
    bool done = false;
    a.onHeard = [&] {
        // Without this guard the second raise would subscribe d once more.
        if (done) return;
        done = true;
        // Delegates made again from the same object and operation.
        manager_->LEVEL_CHANGED.Remove(b.Handler());
        manager_->LEVEL_CHANGED.Add(d.Handler());
    };
    // A handler may also remove itself while it is being called.
    c.onHeard = [&] { manager_->LEVEL_CHANGED.Remove(c.Handler()); };
    manager_->LEVEL_CHANGED.Add(a.Handler());
    manager_->LEVEL_CHANGED.Add(b.Handler());
    manager_->LEVEL_CHANGED.Add(c.Handler());

    // While this raise runs, a removes b and adds d, and c removes itself. b is still called
    // because it was subscribed at the start, and d is not because it came later. Only a and d
    // remain, which the second raise confirms in that order.
    manager_->FireLevelChanged(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2", "c2"}));
    EXPECT_EQ(manager_->LEVEL_CHANGED.Count(), 2);
    EXPECT_EQ(manager_->LEVEL_CHANGED.Slots().size(), 2u);  // no empty slots pile up

    heard.clear();
    manager_->FireLevelChanged(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "d3"}));
}

TEST_F(GameManagerTest, EachFireRaisesOnlyItsOwnEventWithItsArguments) {
    std::vector<std::string> heard;
    // Cuts each coordinate to an integer, which loses nothing because the test passes whole
    // numbers.
    auto vec = [](glm::vec3 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + "," +
               std::to_string(static_cast<int>(v.z));
    };
    const Config::AreaConfig areaConfig{.Number = 2, .TargetLvl = 2, .PricePurchase = 0, .Reward = 0};
    Testing::EntityWorld hotel;
    auto madeArea = Testing::MakeArea(hotel, areaConfig);
    auto& area = *madeArea;
    auto* cabinePlace = Place({});
    auto& cabineView = cabinePlace->Owner().AddComponent<Level::Entity::Toilet::ItemToiletCabineView>();
    Level::Entity::Toilet::ItemToiletController cabine(cabinePlace, 0.5f, ItemType::DropInventory,
                                                       &cabineView, "Cabine", 1);

    manager_->ADD_GAME_PROGRESS.Add([&](glm::vec3 p, int delta) {
        heard.push_back("ADD_GAME_PROGRESS " + vec(p) + " " + std::to_string(delta));
    });
    manager_->PROGRESS_CHANGED.Add([&](int p) { heard.push_back("PROGRESS_CHANGED " + std::to_string(p)); });
    manager_->LEVEL_CHANGED.Add([&](int l) { heard.push_back("LEVEL_CHANGED " + std::to_string(l)); });
    manager_->AREA_PURCHASED.Add([&](Level::Entity::Area::AreaController* bought) {
        // Compares addresses, so an area other than the one fired would show up as "?" in the
        // list.
        heard.push_back(std::string("AREA_PURCHASED ") + (bought == &area ? "area" : "?"));
    });
    manager_->FLY_TO_REMOVE_CASH.Add([&](glm::vec3 p) { heard.push_back("FLY_TO_REMOVE_CASH " + vec(p)); });
    manager_->ITEM_ADDED.Add([&](ItemController*) { heard.push_back("ITEM_ADDED"); });
    manager_->ON_NOTIFICATION_NEED_LVL.Add([&](glm::vec3 p, int lvl) {
        heard.push_back("ON_NOTIFICATION_NEED_LVL " + vec(p) + " " + std::to_string(lvl));
    });
    manager_->ELEVATOR_PURCHASED.Add([&] { heard.push_back("ELEVATOR_PURCHASED"); });
    manager_->ON_PLAYER_TRY_DROP_INVENTORY.Add([&](Level::Entity::Toilet::ItemToiletController* item) {
        heard.push_back("ON_PLAYER_TRY_DROP_INVENTORY " + item->ID);
    });
    manager_->ON_PLAYERS_HUD_OPEN.Add(
        [&](bool open) { heard.push_back(std::string("ON_PLAYERS_HUD_OPEN ") + (open ? "true" : "false")); });
    manager_->ON_TRY_SHOW_INTERSTITIAL.Add([&] { heard.push_back("ON_TRY_SHOW_INTERSTITIAL"); });

    manager_->FireAddGameProgress({1, 2, 3}, 5);
    manager_->FireProgressChanged(31);
    manager_->FireLevelChanged(2);
    manager_->FireAreaPurchased(&area);
    manager_->FireFlyToRemoveCash({4, 5, 6});
    // ITEM_ADDED is raised by registering a spot, so AddItem stands here among the Fire calls.
    manager_->AddItem(&cabine);
    manager_->FireNotificationNeedLvl({7, 8, 9}, 3);
    manager_->FireElevatorPurchased();
    manager_->FirePlayerTryDropInventory(&cabine);
    manager_->FirePlayersHudOpen(true);
    manager_->FireTryShowInterstitial();

    // The whole list is compared, in order: an event raised twice, raised by another event's call,
    // or given wrong arguments would change it.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"ADD_GAME_PROGRESS 1,2,3 5", "PROGRESS_CHANGED 31", "LEVEL_CHANGED 2",
                                        "AREA_PURCHASED area", "FLY_TO_REMOVE_CASH 4,5,6", "ITEM_ADDED",
                                        "ON_NOTIFICATION_NEED_LVL 7,8,9 3", "ELEVATOR_PURCHASED",
                                        "ON_PLAYER_TRY_DROP_INVENTORY Cabine", "ON_PLAYERS_HUD_OPEN true",
                                        "ON_TRY_SHOW_INTERSTITIAL"}));
}

}  // namespace
}  // namespace Game::Managers
