#pragma once

// Toilet blocks built in code over the entity world: a block view with its cabins and queue, its
// record, and guests that stand where they are put (they have no navigation).

#include <memory>
#include <string>

#include "../EntityFixture.h"
#include "game/Config/ToiletConfig.h"
#include "game/Level/Entity/Reception/RouteView.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ToiletView.h"
#include "game/Level/Units/UnitController.h"
#include "game/Level/Units/UnitView.h"

namespace Game::Testing {

inline Config::ToiletConfig ToiletRecord(int number, int area, int price, int target = 0) {
    Config::ToiletConfig config;
    config.Number = number;
    config.Area = area;
    config.PricePurchase = price;
    config.TargetPurchaseProgress = target;
    config.PurchaseProgressReward = 4;
    config.StayFee = 6;
    config.StayDuration = 5.0f;
    return config;
}

// A block at `position` with `cabines` cabins 2 apart along x (each with a clean and a used look of
// two variants, the first with a door), a queue of `places` places 1 apart along z at z = 3, one
// wall piece for the hidden and one for the bought state and outside walls of two level variants.
inline std::unique_ptr<GameObject> ToiletBlock(const Config::ToiletConfig& config, int cabines, int places,
                                               glm::vec3 position = glm::vec3(0.0f)) {
    auto object = std::make_unique<GameObject>("Toilet");
    object->GetTransform().SetLocalPosition(position);
    auto& view = object->AddComponent<Level::Entity::Toilet::ToiletView>();
    view._config = config;
    view._hudView = &ViewBuilder::Sign(*object);
    view._itemBuyUpdateView = &ViewBuilder::Spot(*object, "Buy", Domain::ItemType::BuyUpdate);
    view._itemCashPileView = &ViewBuilder::Spot(*object, "Cash", Domain::ItemType::CashPile);
    view._meshesHolder = &object->AddChild(std::make_unique<GameObject>("Meshes"));
    auto& outside = object->AddChild(std::make_unique<GameObject>("Outside"));
    view._outsideWalls = &ViewBuilder::Meshes(outside, 2);
    auto& hidden = object->AddChild(std::make_unique<GameObject>("Hidden"));
    ViewBuilder::Meshes(hidden.AddChild(std::make_unique<GameObject>("H")), 1);
    view._wallsHiddenStateHolder = &hidden;
    auto& bought = object->AddChild(std::make_unique<GameObject>("Bought"));
    ViewBuilder::Meshes(bought.AddChild(std::make_unique<GameObject>("B")), 1);
    view._wallsPurchasedStateHolder = &bought;
    auto& line = object->AddChild(std::make_unique<GameObject>("Line"));
    for (int i = 0; i < places; ++i) {
        auto& place = line.AddChild(std::make_unique<GameObject>("P" + std::to_string(i)));
        place.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f + static_cast<float>(i)});
    }
    view._line = &line.AddComponent<Level::Entity::Reception::RouteView>();
    for (int i = 0; i < cabines; ++i) {
        auto& cabine = object->AddChild(std::make_unique<GameObject>("Cabine" + std::to_string(i)));
        cabine.GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
        auto& cabineView = cabine.AddComponent<Level::Entity::Toilet::ItemToiletCabineView>();
        cabineView._type = Domain::ItemType::DropInventory;
        cabineView._targetInventory = Domain::InventoryType::ToiletPaper;
        cabineView._available =
            &ViewBuilder::Meshes(cabine.AddChild(std::make_unique<GameObject>("Clean")), 2);
        cabineView._used = &ViewBuilder::Meshes(cabine.AddChild(std::make_unique<GameObject>("Used")), 2);
        if (i == 0) cabineView._door = &cabine.AddChild(std::make_unique<GameObject>("Door"));
        view._items.emplace_back(&cabineView);
    }
    return object;
}

// A guest far from every block, so that it never arrives anywhere on its own.
class Guests {
public:
    explicit Guests(EntityWorld& world) : world_(world) {}
    ~Guests() {
        for (auto& guest : guests_) guest->Dispose();
    }
    Guests(const Guests&) = delete;
    Guests& operator=(const Guests&) = delete;

    Level::Units::UnitController& Make() {
        auto object = std::make_unique<GameObject>("Guest" + std::to_string(guests_.size()));
        object->GetTransform().SetLocalPosition({100.0f, 0.0f, 100.0f});
        auto& view = object->AddComponent<Level::Units::UnitView>();
        world_.Attach(std::move(object));
        guests_.push_back(std::make_unique<Level::Units::UnitController>(&view, 0, world_.Context()));
        return *guests_.back();
    }

private:
    EntityWorld& world_;
    std::vector<std::unique_ptr<Level::Units::UnitController>> guests_;
};

}  // namespace Game::Testing
