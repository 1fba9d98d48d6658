/*
 * Builds the toilet module over a hand-made level and checks what it registers with the game
 * manager and when it offers the player a cabin to refill. SetUp fills the config, the area and
 * the saved model first, then attaches the blocks, wakes the view and initializes the module. Each
 * offer raised through the manager lands in offered_, which the tests compare with the expected
 * cabin after placing the player and firing its idle event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../Level/Entity/Toilet/ToiletFixture.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Toilet/States/ToiletPurchasedState.h"
#include "game/Modules/ToiletModule/ToiletModule.h"

namespace Game::Modules::ToiletModule {
namespace {

using Level::Entity::Toilet::ItemToiletController;
using Level::Entity::Toilet::ToiletController;

// Two blocks of the bought area 1 below a level with the module's view: block 0 bought, with its
// cabin 1 out of paper (at x = 2), block 1 for sale at x = 10 with a cabin out of paper too.
class ToiletModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = world_.GameConfig();
        // Equal to the visit counts saved below, which is what puts those two cabins out of paper
        // from the start.
        config_.ToiletVisitsCountMax = 2;
        config_.ToiletItemRadius = 0.5f;
        world_.Context().Install(&config_);
        area_ = Testing::MakeArea(world_, Config::AreaConfig{.Number = 1, .TargetLvl = 1});
        world_.Manager().AreasMap[1] = area_.get();
        area_->SwitchToState(std::make_unique<Level::Entity::Area::States::AreaInitializeState>());
        world_.LevelView().AddLvl(1);

        auto& model = world_.Model();
        // The purchase and the visits are saved before the module initializes, because the blocks
        // take their starting state from the saved model.
        model.SavePlaceIsPurchased("Hotel1WC0");
        model.SaveVisitsCount("Hotel1WC0DropInventory1", 2);
        model.SaveVisitsCount("Hotel1WC1DropInventory0", 2);
        auto holder = std::make_unique<Engine::Scene::GameObject>("Toilets");
        holder->AddChild(Testing::ToiletBlock(Testing::ToiletRecord(0, 1, 0), 2, 2));
        holder->AddChild(Testing::ToiletBlock(Testing::ToiletRecord(1, 1, 30), 1, 2, {10.0f, 0.0f, 0.0f}));
        auto& object = world_.Attach(std::move(holder));
        view_ = &object.AddComponent<ToiletModuleView>();
        view_->Awake();
        module_ = std::make_unique<ToiletModule>(view_);
        world_.Injector().Inject(module_.get());
        module_->Initialize();
        world_.Manager().ON_PLAYER_TRY_DROP_INVENTORY.Add(
            [this](ItemToiletController* cabine) { offered_.push_back(cabine); });
    }

    ItemToiletController* CabineOf(std::size_t block, std::size_t cabine) const {
        return module_->Toilets()[block]->CabinesMap()[cabine].first;
    }
    // The position has to be set before the idle event, since the search for a cabin measures from
    // where the player stands at that moment.
    void StopAt(glm::vec3 position) {
        world_.Player().Transform()->SetPosition(position);
        world_.Player().FireIdle();
    }

    Testing::EntityWorld world_;
    Config::GameConfig config_;
    std::unique_ptr<Level::Entity::Area::AreaController> area_;
    ToiletModuleView* view_ = nullptr;
    std::unique_ptr<ToiletModule> module_;
    std::vector<ItemToiletController*> offered_;
};

TEST_F(ToiletModuleTest, BlocksAreListedInTheViewsOrderAndCountInTheLevelTable) {
    ASSERT_EQ(module_->Toilets().size(), 2u);
    auto& manager = world_.Manager();
    EXPECT_EQ(manager.Toilets,
              (std::vector<ToiletController*>{module_->Toilets()[0].get(), module_->Toilets()[1].get()}));
    EXPECT_EQ(manager.Entities.size(), 2u);
    EXPECT_EQ(world_.LevelView().MaxProgress(1), 8) << "both purchase rewards";
    EXPECT_EQ(manager.FindToilet(1), module_->Toilets()[0].get());

    module_->Dispose();
    EXPECT_TRUE(manager.Toilets.empty());
    EXPECT_TRUE(manager.Entities.empty());
    EXPECT_TRUE(manager.Items().empty()) << "the blocks' spots go with them";
    // This is the place of the cabin out of paper in block 0, so the stop would have raised an
    // offer before Dispose.
    StopAt({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(offered_.empty()) << "the player is no longer heard";
    // A second Dispose has to be harmless.
    module_->Dispose();
}

TEST_F(ToiletModuleTest, StoppingWithinTheRadiusOfACabinOutOfPaperOffersThePlayersSupply) {
    // Distances are taken on the ground plane against the radius of 0.5, which is itself still
    // inside. At x = 2.5 the empty cabin at x = 2 is exactly 0.5 away and is offered; at z = 0.6
    // it is not. At x = 1.1 it is 0.9 away, so nothing is offered.
    const struct {
        glm::vec3 at;
        ItemToiletController* offered;
    } cases[] = {
        {{2.5f, 0.0f, 0.0f}, CabineOf(0, 1)},   // 0.5 away
        {{2.0f, 0.0f, 0.6f}, nullptr},          // 0.6 away
        {{2.0f, 3.0f, -0.5f}, CabineOf(0, 1)},  // height does not count
        {{0.3f, 0.0f, 0.0f}, nullptr},          // nearest has paper
        {{10.0f, 0.0f, 0.4f}, CabineOf(1, 0)},  // a block not bought yet counts too
        {{1.1f, 0.0f, 0.0f}, nullptr},          // the nearer cabin has paper; radius holds neither
    };
    for (const auto& c : cases) {
        // Offers pile up across stops, so each case starts from an empty list.
        offered_.clear();
        StopAt(c.at);
        if (c.offered)
            EXPECT_EQ(offered_, std::vector<ItemToiletController*>{c.offered}) << c.at.x << "," << c.at.z;
        else
            EXPECT_TRUE(offered_.empty()) << c.at.x << "," << c.at.z;
    }
}

}  // namespace
}  // namespace Game::Modules::ToiletModule
