/*
 * Checks when a utility store goes from hidden to revealed, and which walls it shows in each
 * state. The fixture sets up two unbought areas and builds store views in code; the tests then
 * change the saved progress or an area's flag and fire the manager's signals, reading the result
 * from the store's current state and the active meshes. Revealing takes two conditions, which the
 * tests meet in different orders: through signals, or before the controller is constructed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../EntityFixture.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Utility/States/UtilityHiddenState.h"
#include "game/Level/Entity/Utility/States/UtilityPurchasedState.h"
#include "game/Level/Entity/Utility/UtilityController.h"

namespace Game::Level::Entity::Utility {
namespace {

using Domain::InventoryType;
using Testing::ViewBuilder;

// A hotel with areas 1 and 2, neither bought yet, and a store in area 2 revealed from progress 5.
class UtilityControllerTest : public ::testing::Test {
protected:
    // The map is keyed by target level, which equals the area number here, and holds plain
    // pointers; areas_ keeps the ownership.
    void SetUp() override {
        for (const auto& config : {Config::AreaConfig{.Number = 1, .TargetLvl = 1},
                                   Config::AreaConfig{.Number = 2, .TargetLvl = 2}}) {
            areas_.push_back(Testing::MakeArea(world_, config));
            areas_.back()->Model().IsPurchased = false;
            world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        }
    }

    // Spots of the given kinds, furniture, outside walls of two levels and one placeholder piece.
    UtilityView& StoreView(const std::vector<InventoryType>& kinds = {
                               InventoryType::ToiletPaper, InventoryType::SodaCan, InventoryType::None}) {
        auto object = std::make_unique<Testing::GameObject>("Store");
        auto& view = object->AddComponent<UtilityView>();
        view._config = Config::UtilityConfig{.Area = 2, .TargetPurchaseProgress = 5};
        view._sign = -1;
        // None counts as a kind of its own, so the default list gives three map entries.
        for (InventoryType kind : kinds) {
            auto& spot = object->AddChild(std::make_unique<Testing::GameObject>("Spot"))
                             .AddComponent<Core::ItemUtilityView>();
            spot._inventory = kind;
            view._items.emplace_back(&spot);
        }
        view._meshesHolder = &object->AddChild(std::make_unique<Testing::GameObject>("Meshes"));
        view._outsideWalls =
            &ViewBuilder::Meshes(object->AddChild(std::make_unique<Testing::GameObject>("Out")), 2);
        auto& hidden = object->AddChild(std::make_unique<Testing::GameObject>("Hidden"));
        placeholder_ = &ViewBuilder::Meshes(hidden.AddChild(std::make_unique<Testing::GameObject>("H")), 2);
        view._wallsHiddenStateHolder = &hidden;
        // The object is attached last, when the view's fields are already filled in.
        return *world_.Attach(std::move(object)).GetComponent<UtilityView>();
    }

    std::unique_ptr<UtilityController> Make() {
        return std::make_unique<UtilityController>(&StoreView(), world_.Context());
    }
    // Areas count from 1 and the vector from 0, so Buy(2) changes areas_[1]. The flag is set
    // before the signal goes out, so that listeners already find the area bought.
    void Buy(int area) {
        areas_[static_cast<std::size_t>(area - 1)]->Model().IsPurchased = true;
        world_.Manager().FireAreaPurchased(areas_[static_cast<std::size_t>(area - 1)].get());
    }
    static bool Revealed(const UtilityController& store) {
        return dynamic_cast<States::UtilityPurchasedState*>(store.CurrentState()) != nullptr;
    }

    // Declared before areas_, so the areas, which are made with this world, are destroyed first.
    Testing::EntityWorld world_;
    std::vector<std::unique_ptr<Area::AreaController>> areas_;
    // Points at the placeholder of the store built last; each StoreView call overwrites it.
    Core::ConstructionItemView* placeholder_ = nullptr;
};

TEST_F(UtilityControllerTest, MapsItsSpotsByKindAndRefusesTwoOfOneKind) {
    auto store = Make();
    EXPECT_EQ(store->Model().ID, "Hotel1Utility0");
    EXPECT_EQ(store->Model().Area, 2);
    EXPECT_EQ(store->CameraAngleSign(), -1);
    ASSERT_EQ(store->ItemsMap().size(), 3u);
    EXPECT_EQ(store->ItemsMap().at(InventoryType::SodaCan)->Inventory(), InventoryType::SodaCan);

    auto& twice = StoreView({InventoryType::ToiletPaper, InventoryType::ToiletPaper});
    // The second spot of the same kind makes the constructor throw, so a duplicate does not
    // silently replace the first.
    EXPECT_THROW(UtilityController(&twice, world_.Context()), std::logic_error);
}

TEST_F(UtilityControllerTest, RevealedOnlyWhenItsAreaIsBoughtAndTheProgressReachesTheTarget) {
    auto store = Make();
    ASSERT_NE(dynamic_cast<States::UtilityHiddenState*>(store->CurrentState()), nullptr);
    EXPECT_FALSE(store->View().MeshesHolder()->ActiveSelf());
    EXPECT_TRUE(placeholder_->_meshes[0]->ActiveSelf());  // hotel level 1

    world_.Manager().FireLevelChanged(2);
    // Levels count from 1 and meshes from 0: level 2 shows index 1.
    EXPECT_TRUE(placeholder_->_meshes[1]->ActiveSelf());

    // Enough progress, wrong or unbought area: still hidden.
    world_.Model().SaveProgress(5);
    // The signal does not store the amount, so it is saved separately first; the later purchase
    // relies on that saved value.
    world_.Manager().FireProgressChanged(5);
    Buy(1);
    EXPECT_FALSE(Revealed(*store));
    // Its own area: the saved progress (equal to the target) is enough.
    Buy(2);
    ASSERT_TRUE(Revealed(*store));
    EXPECT_TRUE(store->View().MeshesHolder()->ActiveSelf());
    EXPECT_FALSE(placeholder_->_meshes[1]->ActiveSelf());
    // The level 2 signalled while hidden is not carried over: the outside walls start at index 0,
    // and the next signal brings index 1.
    EXPECT_TRUE(store->View().OutsideWalls()->_meshes[0]->ActiveSelf());
    world_.Manager().FireLevelChanged(2);
    EXPECT_TRUE(store->View().OutsideWalls()->_meshes[1]->ActiveSelf());
    // Nothing left listening once disposed.
    store->Dispose();
    // A store still listening would return to index 0 on this signal, so the unchanged walls show
    // that Dispose ended the subscription.
    world_.Manager().FireLevelChanged(1);
    EXPECT_TRUE(store->View().OutsideWalls()->_meshes[1]->ActiveSelf());
}

TEST_F(UtilityControllerTest, ProgressReachingTheTargetInABoughtAreaRevealsIt) {
    areas_[1]->Model().IsPurchased = true;
    auto store = Make();
    // Nothing is saved here, so the amount in the signal decides: 4 is short of the target 5, and
    // 5 itself is enough.
    world_.Manager().FireProgressChanged(4);
    EXPECT_FALSE(Revealed(*store));
    world_.Manager().FireProgressChanged(5);
    EXPECT_TRUE(Revealed(*store));
}

TEST_F(UtilityControllerTest, LoadsStraightIntoRevealedWhenBothAreMet) {
    areas_[1]->Model().IsPurchased = true;
    world_.Model().SaveProgress(5);
    // Both conditions hold before construction and no signal follows, so the controller has to
    // pick the revealed state by itself.
    auto store = Make();
    EXPECT_TRUE(Revealed(*store));
    EXPECT_FALSE(placeholder_->_meshes[0]->ActiveSelf());
}

}  // namespace
}  // namespace Game::Level::Entity::Utility
