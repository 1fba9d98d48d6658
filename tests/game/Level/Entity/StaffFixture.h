#pragma once

// Hired staff in a small hotel: area 1 bought, area 2 not, and builders of cleaner and loader views
// whose character stands at (0, 0, 5) with a navigation agent (there is no floor to walk on, so the
// tests put the character where it arrives).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EntityFixture.h"
#include "engine/Navigation/NavAgent.h"
#include "game/Config/CleanerConfig.h"
#include "game/Config/LoaderConfig.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Cleaner/CleanerUnitView.h"
#include "game/Level/Entity/Cleaner/CleanerView.h"
#include "game/Level/Entity/Loader/LoaderUnitView.h"
#include "game/Level/Entity/Loader/LoaderView.h"
#include "game/Level/Player/States/PlayerPauseState.h"

namespace Game::Testing {

class StaffWorld {
public:
    static constexpr glm::vec3 Home{0.0f, 0.0f, 5.0f};

    explicit StaffWorld(int cash) : world(cash) {
        for (const auto& config : {Config::AreaConfig{.Number = 1, .TargetLvl = 1},
                                   Config::AreaConfig{.Number = 2, .TargetLvl = 2, .PricePurchase = 50}}) {
            areas.push_back(MakeArea(world, config));
            world.Manager().AreasMap[config.TargetLvl] = areas.back().get();
        }
        for (const auto& area : areas)
            area->SwitchToState(std::make_unique<Level::Entity::Area::States::AreaInitializeState>());
    }

    // Levels at speeds 2, 3 and 4; the second costs 15, the third 20 from progress 6.
    template <class Config>
    static Config Record(int area, int price, int target = 0) {
        Config config;
        config.Number = 1;
        config.Area = area;
        config.PricePurchase = price;
        config.TargetPurchaseProgress = target;
        config.Lvls = {{.TargetUpdateProgress = 0, .Price = 0, .Speed = 2.0f},
                       {.TargetUpdateProgress = 0, .Price = 15, .Speed = 3.0f},
                       {.TargetUpdateProgress = 6, .Price = 20, .Speed = 4.0f}};
        return config;
    }

    // A staff member's view with its sign, buy spot and character, on a detached object.
    template <class View, class UnitView, class Config>
    static std::unique_ptr<GameObject> StaffObject(const Config& config) {
        auto object = std::make_unique<GameObject>("Staff");
        auto& view = object->template AddComponent<View>();
        view._config = config;
        view._hudView = &ViewBuilder::Sign(*object);
        view._itemBuyUpdateView = &ViewBuilder::Spot(*object, "Buy", Domain::ItemType::BuyUpdate);
        auto& unit = object->AddChild(std::make_unique<GameObject>("Unit"));
        unit.GetTransform().SetLocalPosition(Home);
        unit.template AddComponent<UnitView>();
        unit.template AddComponent<Engine::Navigation::NavAgent>();
        view._unitView = &unit;
        return object;
    }

    template <class View, class UnitView, class Config>
    View& AddView(const Config& config) {
        return *world.Attach(StaffObject<View, UnitView>(config)).template GetComponent<View>();
    }

    // A spot of `type` in `area` at `position`, owned by the test.
    Level::Core::ItemController& Spot(glm::vec3 position, int area, float duration = 1.0f,
                                      Domain::ItemType type = Domain::ItemType::Clean) {
        auto& object = world.Attach(std::make_unique<GameObject>("Spot" + std::to_string(spots.size())));
        object.GetTransform().SetLocalPosition(position);
        spots.push_back(std::make_unique<Level::Core::ItemController>(&object.GetTransform(), 0.5f, type));
        spots.back()->Area = area;
        spots.back()->Model().Duration = duration;
        return *spots.back();
    }

    bool Registered(const Level::Core::ItemController& item) {
        const auto& items = world.Manager().Items();
        return std::find(items.begin(), items.end(), &item) != items.end();
    }
    bool PlayerPaused() {
        return dynamic_cast<Level::Player::States::PlayerPauseState*>(world.Player().CurrentState()) !=
               nullptr;
    }

    EntityWorld world;
    std::vector<std::unique_ptr<Level::Entity::Area::AreaController>> areas;
    std::vector<std::unique_ptr<Level::Core::ItemController>> spots;
};

}  // namespace Game::Testing
