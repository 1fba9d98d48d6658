/*
 * Assembles a playable hotel without scene files of its own: EntityWorld owns the store, scene,
 * clock and services, and ViewBuilder makes detached object trees with the fields of their views
 * already filled in. A test usually builds a view, hands it to Attach so that it awakes and
 * starts, and then creates a controller from the view and Context(). Time moves only through
 * Frame. Controllers made by a test borrow the views and the context, so they have to be destroyed
 * before the EntityWorld, and built again after NewManager.
 */
#pragma once

// Small hotels built in code for the tests of areas, rooms and the entity module: a world with one
// scene, the services their controllers take from the context, and builders of area and room views.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoader.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/Store/KeyValueStore.h"
#include "engine/Time/Clock.h"
#include "game/Camera/CameraController.h"
#include "game/ComponentTypes.h"
#include "game/Config/AreaConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Config/RoomConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Timer.h"
#include "game/Level/Core/ConstructionInsideView.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/EntityHudView.h"
#include "game/Level/Core/HotelWallView.h"
#include "game/Level/Core/ItemReusableView.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Area/AreaView.h"
#include "game/Level/Entity/Elevator/ElevatorView.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/RoomUpgradeHudView.h"

namespace Game::Testing {

using Engine::Scene::GameObject;

// The root services of one played hotel over a fresh store in a temporary folder.
class EntityWorld {
public:
    // Works from the bottom up: store and config, then the scene and its views, then the timer,
    // and NewManager last, because the context it fills takes pointers to all of these.
    explicit EntityWorld(int defaultCash = 0) {
        // The process id keeps test programs running at the same time apart, and the counter does
        // so for several worlds within one program.
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("bellhop-entities-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier process with the same id would bring its saved purchases
        // along, so it is cleared before the store opens.
        std::filesystem::remove_all(folder_);
        store_.Open(folder_ / "store.sqlite");
        config_ = Config::GameConfig::FromJson({{"DefaultCash", defaultCash}, {"DefaultHotel", 1}}, "test");
        scene_ = &world_.CreateScene("Hotel1", 1);
        // This loader is rooted in the temporary folder, which is where SetScenesInBuild writes
        // its list; the shipped assets are read through a separate loader.
        loader_ = std::make_unique<Engine::Scene::SceneLoader>(Engine::Scene::ComponentRegistry::Instance(),
                                                               folder_);
        scenes_ = std::make_unique<Engine::Scene::SceneManager>(world_, *loader_);
        // Three scenes stand for the entry, hotel 1 and hotel 2, so by default hotel 1 has a next
        // hotel to lead to.
        SetScenesInBuild(3);

        auto level = std::make_unique<GameObject>("Level");
        // The pointer stays valid after the move below, since moving the unique_ptr hands over
        // ownership and leaves the object where it is.
        levelView_ = &level->AddComponent<Level::Core::LevelView>();
        levelObject_ = &scene_->AddRoot(std::move(level));

        // The whole entry tree is put together while detached and joins the scene only when the
        // game view's camera, joystick and huds are set, so the view does not awake half filled.
        auto entry = std::make_unique<GameObject>("Entry");
        gameView_ = &entry->AddComponent<UI::GameView>();
        auto& cameraObject = entry->AddChild(std::make_unique<GameObject>("Camera"));
        camera_ = &cameraObject.AddComponent<Camera::CameraController>();
        gameView_->_cameraController = &cameraObject;
        auto& joystickObject = entry->AddChild(std::make_unique<GameObject>("Joystick"));
        joystick_ = &joystickObject.AddComponent<Controls::Joystick>();
        gameView_->_joystick = &joystickObject;
        auto& playerObject = entry->AddChild(std::make_unique<GameObject>("Player"));
        playerView_ = &playerObject.AddComponent<Level::Player::PlayerView>();
        roomUpgradeHud_ = &AddRoomUpgradeHud(entry->AddChild(std::make_unique<GameObject>("Canvas")));
        gameView_->Huds.emplace_back(roomUpgradeHud_);
        scene_->AddRoot(std::move(entry));

        timer_ = std::make_unique<Core::Timer>(clock_);
        // One step is taken while the clock stands at its start and before any controller exists,
        // so no controller sees it.
        timer_->FrameStep();
        NewManager();
    }
    // The order matters: the player refers to the manager and the context, so it goes first, and
    // both go before the scene that holds their views. The store is closed before its folder is
    // deleted.
    ~EntityWorld() {
        player_.reset();
        manager_.reset();
        world_.RemoveScene(*scene_);
        store_.Close();
        std::filesystem::remove_all(folder_);
    }
    // A copy would share the folder and hold pointers into the other world's scene, and both
    // destructors would delete the same files.
    EntityWorld(const EntityWorld&) = delete;
    EntityWorld& operator=(const EntityWorld&) = delete;

    // A game manager reading the store as it is now, as a reload of the hotel would.
    void NewManager() {
        // The player holds references to the manager and the context that are about to be
        // replaced, so it is destroyed before them.
        player_.reset();
        // The new manager reads the same store, so what was saved survives and changes held only
        // in the old model are lost. References taken earlier from Manager(), Model(), Context(),
        // Injector() or Player() no longer hold.
        manager_ = std::make_unique<Managers::GameManager>(config_, store_);
        context_ = std::make_unique<Core::Inject::Context>();
        injector_ = std::make_unique<Core::Inject::Injector>(*context_);
        // The context receives plain pointers and owns none of these. Everything but the injector
        // and the manager is kept from one call to the next, so views already attached stay
        // usable.
        context_->Install(injector_.get(), manager_.get(), &config_, timer_.get(), levelView_, gameView_,
                          &hudManager_, scenes_.get());
        // Must follow Install, since the injector hands out what the context holds. The hud
        // manager outlives the context, so it is injected again on each call to point at the new
        // services.
        injector_->Inject(&hudManager_);
        player_ = std::make_unique<Level::Player::PlayerController>(
            playerView_,
            std::make_unique<Level::Player::PlayerModel>(Config::PlayerConfig::PlayerConfig(), config_,
                                                         *manager_),
            *context_);
        // The player needs the manager in order to be built, so the manager can learn of its
        // player only afterwards.
        manager_->Player = player_.get();
    }

    // The entry scene and `count` - 1 hotels; only the count is read, no scene is loaded.
    void SetScenesInBuild(int count) {
        // Starts as an explicit array so that a count of 0 writes an empty list; a default json
        // value would write null.
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < count; ++i) list.push_back("scenes/S" + std::to_string(i) + ".json");
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete when LoadBuildList reads it.
        std::ofstream(folder_ / "build.json") << nlohmann::json{{"scenes", list}}.dump();
        scenes_->LoadBuildList();
    }

    // One frame of `seconds`.
    void Frame(double seconds) {
        // The clock moves first so that the step sees the new time. It is one step whatever the
        // length: Frame(0.5) called twice gives two steps, Frame(1.0) just one. No real time
        // passes.
        clock_.Advance(seconds);
        timer_->FrameStep();
    }

    // Puts a built view below the level, where it awakes, and starts it.
    GameObject& Attach(std::unique_ptr<GameObject> object) {
        // The level takes ownership; the returned reference lasts as long as the object stays in
        // the scene.
        GameObject& attached = levelObject_->AddChild(std::move(object));
        // Runs the starts at once, so a controller can be built on the view right after Attach
        // without a frame in between.
        world_.RunPendingStarts();
        return attached;
    }

    Engine::Scene::World& World() { return world_; }
    Engine::Scene::Scene& Scene() { return *scene_; }
    GameObject& LevelObject() { return *levelObject_; }
    Level::Core::LevelView& LevelView() { return *levelView_; }
    Core::Inject::Context& Context() { return *context_; }
    Core::Inject::Injector& Injector() { return *injector_; }
    Managers::GameManager& Manager() { return *manager_; }
    // Goes through the current manager, so fetch it again after NewManager and do not keep the
    // reference.
    Domain::GameModel& Model() { return manager_->Model; }
    Camera::CameraController& CameraRig() { return *camera_; }
    Level::Player::PlayerController& Player() { return *player_; }
    Controls::Joystick& Joystick() { return *joystick_; }
    Managers::HudManager& HudManager() { return hudManager_; }
    UI::Hud::RoomUpgradeHudView& RoomUpgradeHud() { return *roomUpgradeHud_; }
    const Config::GameConfig& GameConfig() const { return config_; }

private:
    // The shipped room-upgrade sheet (hidden), so that room upgrades can open it.
    static UI::Hud::RoomUpgradeHudView& AddRoomUpgradeHud(GameObject& canvas) {
        // The registry is shared by the whole process, and each new world registers the types in
        // it again. It has to happen before the load, as the prefab's components are created
        // through this registry.
        auto& registry = Engine::Scene::ComponentRegistry::Instance();
        RegisterComponentTypes(registry);
        const Engine::Scene::SceneLoader loader(registry, BELLHOP_ASSETS_DIR);
        // The canvas owns the loaded tree; the loader and the Resources object are needed only
        // during the load and end with this function.
        auto& hud = canvas.AddChild(Engine::Resources(loader).LoadTemplate("Prefabs/UI/RoomUpgradeHud"));
        // The component is expected on the prefab's root object; a prefab that carries it on a
        // child would fail here.
        return *hud.GetComponent<UI::Hud::RoomUpgradeHudView>();
    }

    std::filesystem::path folder_;
    Engine::Store::KeyValueStore store_;
    Config::GameConfig config_;
    // Owns the scene and with it each object that the plain pointers below refer to; they are
    // never deleted here and end with the scene.
    Engine::Scene::World world_;
    Engine::Scene::Scene* scene_ = nullptr;
    std::unique_ptr<Engine::Scene::SceneLoader> loader_;
    std::unique_ptr<Engine::Scene::SceneManager> scenes_;
    GameObject* levelObject_ = nullptr;
    Level::Core::LevelView* levelView_ = nullptr;
    UI::GameView* gameView_ = nullptr;
    Camera::CameraController* camera_ = nullptr;
    Controls::Joystick* joystick_ = nullptr;
    Level::Player::PlayerView* playerView_ = nullptr;
    UI::Hud::RoomUpgradeHudView* roomUpgradeHud_ = nullptr;
    // Declared before the timer that is built on it, so it is destroyed after the timer.
    Engine::Time::VirtualClock clock_;
    std::unique_ptr<Core::Timer> timer_;
    // Held by value and never replaced, so its address is the same in every context.
    Managers::HudManager hudManager_;
    // Declared before the manager, so the default order would destroy it after the manager it
    // refers to. That is why the destructor and NewManager reset it by hand first.
    std::unique_ptr<Level::Player::PlayerController> player_;
    std::unique_ptr<Managers::GameManager> manager_;
    std::unique_ptr<Core::Inject::Context> context_;
    std::unique_ptr<Core::Inject::Injector> injector_;
};

// Builders of entity views on detached objects; give the result to a parent with AddChild, or add it
// below the level with Attach, so that the views awake with their parts in place.
class ViewBuilder {
public:
    // A group of `count` alternative meshes named M0, M1, ...
    static Level::Core::ConstructionItemView& Meshes(GameObject& object, int count) {
        auto& group = object.AddComponent<Level::Core::ConstructionItemView>();
        // The position in _meshes is the variant's index, so "M1" is the second look. The group
        // points at its children while the object owns them.
        for (int i = 0; i < count; ++i) {
            group._meshes.emplace_back(
                &object.AddChild(std::make_unique<GameObject>("M" + std::to_string(i))));
        }
        return group;
    }

    // The child is named "Hud" for each kind of entity, so tests reach the icons by paths such as
    // "Hud/Locked" and "Hud/Purchase".
    static Level::Core::EntityHudView& Sign(GameObject& parent) {
        auto& object = parent.AddChild(std::make_unique<GameObject>("Hud"));
        auto& hud = object.AddComponent<Level::Core::EntityHudView>();
        for (const char* icon : {"Locked", "Purchase", "Update"}) {
            auto& child = object.AddChild(std::make_unique<GameObject>(icon));
            // The conversion to std::string makes this compare the text; comparing the bare
            // pointers would depend on where the literals are stored.
            if (std::string(icon) == "Locked") hud._lockedIcon = &child;
            if (std::string(icon) == "Purchase") hud._purchaseIcon = &child;
            if (std::string(icon) == "Update") hud._updateIcon = &child;
        }
        return hud;
    }

    static Level::Core::ItemView& Spot(GameObject& parent, const std::string& name,
                                       Domain::ItemType type, glm::vec3 position = glm::vec3(0.0f)) {
        auto& object = parent.AddChild(std::make_unique<GameObject>(name));
        // The position is relative to the parent, so a spot moves along with its entity.
        object.GetTransform().SetLocalPosition(position);
        auto& spot = object.AddComponent<Level::Core::ItemView>();
        spot._type = type;
        return spot;
    }

    // An area with a floor of two level variants, one permanent wall and a hiding wall toward each
    // of `neighbours`.
    static std::unique_ptr<GameObject> Area(const Config::AreaConfig& config,
                                            const std::vector<int>& neighbours = {}) {
        // Takes the number into the name, so areas below one level can be told apart: number 3
        // gives "Area3".
        auto object = std::make_unique<GameObject>("Area" + std::to_string(config.Number));
        auto& view = object->AddComponent<Level::Entity::Area::AreaView>();
        view._config = config;
        view._hudView = &Sign(*object);
        view._itemBuyUpdateView = &Spot(*object, "Buy", Domain::ItemType::BuyUpdate);
        auto& floors = object->AddChild(std::make_unique<GameObject>("Floors"));
        // The mesh group sits one level below the holder, and the view is given only the holder.
        // The groups therefore have to be in place before the area is attached.
        Meshes(floors.AddChild(std::make_unique<GameObject>("Floor")), 2);
        view._floorsHolder = &floors;
        auto& walls = object->AddChild(std::make_unique<GameObject>("Walls"));
        Meshes(walls.AddChild(std::make_unique<GameObject>("Wall")), 2);
        view._permanentWallsHolder = &walls;
        auto& hiding = object->AddChild(std::make_unique<GameObject>("Hiding"));
        // For neighbours {2, 4} this makes "To2" and "To4", each to be hidden for the area of its
        // number. With no neighbours the holder is still set and stays empty, so the view's field
        // is never null.
        for (int neighbour : neighbours) {
            auto& wallObject =
                hiding.AddChild(std::make_unique<GameObject>("To" + std::to_string(neighbour)));
            auto& wall = wallObject.AddComponent<Level::Core::HotelWallView>();
            wall._hideOnArea = neighbour;
            // The wall and its mesh group are components of the same object, so "To2/M0" is the
            // mesh that shows.
            wall._walls = &Meshes(wallObject, 1);
        }
        view._hidingWallsHolder = &hiding;
        return object;
    }

    // An elevator of `config` at `position`: its sign, buy spot, inside spot, meshes, two doors at
    // x = -0.4 and 0.4, outside walls of two level variants and one wall piece per state.
    static std::unique_ptr<GameObject> Elevator(const Config::ElevatorConfig& config,
                                                glm::vec3 position = glm::vec3(0.0f)) {
        auto object = std::make_unique<GameObject>("Elevator");
        object->GetTransform().SetLocalPosition(position);
        auto& view = object->AddComponent<Level::Entity::Elevator::ElevatorView>();
        view._config = config;
        view._hudView = &Sign(*object);
        // Stands two units in front along z, while the inside spot stays at the elevator's origin,
        // so the two do not share a place.
        view._itemBuyUpdateView = &Spot(*object, "Buy", Domain::ItemType::BuyUpdate, {0, 0, 2});
        view._showHudItemView = &Spot(*object, "Inside", Domain::ItemType::ShowHud);
        view._meshesHolder = &object->AddChild(std::make_unique<GameObject>("Meshes"));
        auto& left = object->AddChild(std::make_unique<GameObject>("Left"));
        // Height and depth are given values other than zero, so a test can notice if moving a door
        // along x resets the other two.
        left.GetTransform().SetLocalPosition({-0.4f, 1.0f, 0.3f});
        view._leftDoor = &left;
        auto& right = object->AddChild(std::make_unique<GameObject>("Right"));
        right.GetTransform().SetLocalPosition({0.4f, 1.0f, 0.3f});
        view._rightDoor = &right;
        view._outsideWalls = &Meshes(object->AddChild(std::make_unique<GameObject>("Outside")), 2);
        // Unlike the outside walls, which are one group, the walls of a state are reached through
        // a holder with the group below it.
        auto& hidden = object->AddChild(std::make_unique<GameObject>("Hidden"));
        Meshes(hidden.AddChild(std::make_unique<GameObject>("H")), 1);
        view._wallsHiddenStateHolder = &hidden;
        auto& bought = object->AddChild(std::make_unique<GameObject>("Bought"));
        Meshes(bought.AddChild(std::make_unique<GameObject>("B")), 1);
        view._wallsPurchasedStateHolder = &bought;
        return object;
    }

    // A room with `furniture` spots (each with a clean and a used look of two variants), two inside
    // looks, one wall piece for the hidden and one for the bought state.
    static std::unique_ptr<GameObject> Room(const Config::RoomConfig& config, int furniture,
                                            glm::vec3 position = glm::vec3(0.0f)) {
        auto object = std::make_unique<GameObject>("Room");
        object->GetTransform().SetLocalPosition(position);
        auto& view = object->AddComponent<Level::Entity::Room::RoomView>();
        view._config = config;
        view._hudView = &Sign(*object);
        view._itemBuyUpdateView = &Spot(*object, "Buy", Domain::ItemType::BuyUpdate);
        view._itemCashPileView = &Spot(*object, "Cash", Domain::ItemType::CashPile);
        view._meshesHolder = &object->AddChild(std::make_unique<GameObject>("Meshes"));
        view._lightDark = &object->AddChild(std::make_unique<GameObject>("Dark"));
        auto& inside = object->AddChild(std::make_unique<GameObject>("Inside"));
        // The inside walls use a component type of their own, so Meshes cannot build them and the
        // two variants are added by hand in the same M0, M1 order.
        auto& insideView = inside.AddComponent<Level::Core::ConstructionInsideView>();
        for (int i = 0; i < 2; ++i)
            insideView._meshes.emplace_back(
                &inside.AddChild(std::make_unique<GameObject>("M" + std::to_string(i))));
        view._insideWalls = &insideView;
        auto& hidden = object->AddChild(std::make_unique<GameObject>("Hidden"));
        Meshes(hidden.AddChild(std::make_unique<GameObject>("H")), 1);
        view._wallsHiddenStateHolder = &hidden;
        auto& bought = object->AddChild(std::make_unique<GameObject>("Bought"));
        Meshes(bought.AddChild(std::make_unique<GameObject>("B")), 1);
        view._wallsPurchasedStateHolder = &bought;
        // For two spots this makes "Item0" and "Item1", kept in _items in that order. With 0 the
        // list is empty and the room has no furniture.
        for (int i = 0; i < furniture; ++i) {
            auto& item = object->AddChild(std::make_unique<GameObject>("Item" + std::to_string(i)));
            auto& itemView = item.AddComponent<Level::Core::ItemReusableView>();
            itemView._type = Domain::ItemType::Clean;
            // Each look is a separate group on its own child with its own M0 and M1, so the clean
            // and the used look can be switched independently of each other.
            itemView._available = &Meshes(item.AddChild(std::make_unique<GameObject>("Clean")), 2);
            itemView._used = &Meshes(item.AddChild(std::make_unique<GameObject>("Used")), 2);
            view._items.emplace_back(&itemView);
        }
        return object;
    }
};

// An area made from its record alone and left without a state, for tests that only search areas or
// read their records.
inline std::unique_ptr<Level::Entity::Area::AreaController> MakeArea(EntityWorld& world,
                                                                     const Config::AreaConfig& config) {
    // The world owns the view and the caller owns the controller, which must be released before
    // the world. The area is not entered into the manager's AreasMap; a test that searches there
    // adds it itself.
    auto& object = world.Attach(ViewBuilder::Area(config));
    return std::make_unique<Level::Entity::Area::AreaController>(
        object.GetComponent<Level::Entity::Area::AreaView>(), world.Context());
}

// Gives the room three level rows that differ in each time and fee: cleaning takes 2.0, 1.5 and
// 1.0, the entrance fee is 5, 6 and 7. A test can thus tell from one value which row was used.
// Only the last row asks for update progress (4), so the step to the second depends on its price
// of 25 alone.
inline Config::RoomConfig RoomRecord(int number, int area, int price, int target = 0) {
    Config::RoomConfig config;
    config.Number = number;
    config.Area = area;
    config.PricePurchase = price;
    config.TargetPurchaseProgress = target;
    config.PurchaseProgressReward = 3;
    config.UpdateProgressReward = 2;
    config.StayDuration = 30.0f;
    config.Lvls = {
        {.PriceUpdate = 0, .TargetUpdateProgress = 0, .CleaningTime = 2.0f, .EntranceFee = 5, .StayFee = 8},
        {.PriceUpdate = 25, .TargetUpdateProgress = 0, .CleaningTime = 1.5f, .EntranceFee = 6, .StayFee = 9},
        {.PriceUpdate = 40,
         .TargetUpdateProgress = 4,
         .CleaningTime = 1.0f,
         .EntranceFee = 7,
         .StayFee = 10}};
    return config;
}

}  // namespace Game::Testing
