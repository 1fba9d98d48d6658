/*
 * Takes areas of a hotel through their states: bought, open for purchase, or locked until a level
 * is reached. Tests add areas from a configuration, start them together and then act through the
 * same events as the game, with the player standing on the buy spot or the level changing. Results
 * are read from the state, the HUD, the visible scene objects, the wallet and the manager's
 * registry of spots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../EntityFixture.h"
#include "game/GameConstants.h"
#include "game/Level/Entity/Area/States/AreaInitializeState.h"
#include "game/Level/Entity/Area/States/AreaPurchasedState.h"
#include "game/Level/Entity/Area/States/AreaReadyToPurchaseState.h"
#include "game/Level/Entity/Area/States/AreaWaitForLevelState.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerPauseState.h"

namespace Game::Level::Entity::Area {
namespace {

using Testing::ViewBuilder;

class AreaControllerTest : public ::testing::Test {
protected:
    AreaController& Add(const Config::AreaConfig& config, const std::vector<int>& neighbours = {}) {
        auto& object = world_.Attach(ViewBuilder::Area(config, neighbours));
        areas_.push_back(std::make_unique<AreaController>(object.GetComponent<AreaView>(), world_.Context()));
        // The map holds plain pointers keyed by the target level, while areas_ owns the
        // controllers. Two areas with the same TargetLvl would replace each other in the map.
        world_.Manager().AreasMap[config.TargetLvl] = areas_.back().get();
        return *areas_.back();
    }
    // Kept apart from Add so that the whole map is in place before any area enters its first
    // state.
    void StartAll() {
        for (const auto& [lvl, area] : world_.Manager().AreasMap)
            area->SwitchToState(std::make_unique<States::AreaInitializeState>());
    }
    bool Registered(AreaController& area) {
        const auto& items = world_.Manager().Items();
        // Compares addresses, so it finds this area's own spot and not one that merely looks the
        // same.
        return std::find(items.begin(), items.end(), &area.ItemBuyUpdate()) != items.end();
    }
    static Engine::Scene::GameObject& Find(AreaController& area, const std::string& path) {
        // The result is dereferenced at once, so the path must exist in the built view.
        return *area.View().Owner().Find(path);
    }
    template <class S>
    static bool In(AreaController& area) {
        return dynamic_cast<S*>(area.CurrentState()) != nullptr;
    }

    Testing::EntityWorld world_{100};
    // Declared after world_, so the controllers are destroyed before the world whose context they
    // were given.
    std::vector<std::unique_ptr<AreaController>> areas_;
};

TEST_F(AreaControllerTest, NewGameHasAreaOneBoughtAndTheNextOpenForPurchase) {
    auto& first = Add({.Number = 1, .TargetLvl = 0, .PricePurchase = 0, .Reward = 10});
    // Target level 1 is met by the starting level of a new game, so the area opens at once. Area 1
    // needs no stored purchase, as the first area of the current hotel counts as bought.
    auto& second = Add({.Number = 2, .TargetLvl = 1, .PricePurchase = 250, .Reward = 20});
    StartAll();

    EXPECT_EQ(first.View().Owner().Name(), "Hotel1Area1");
    EXPECT_TRUE(first.Model().IsMaxed);  // no levels of its own
    EXPECT_TRUE(In<States::AreaPurchasedState>(first));
    EXPECT_TRUE(Find(first, "Floors/Floor/M0").ActiveSelf());  // the level-1 variant
    EXPECT_FALSE(Find(first, "Floors/Floor/M1").ActiveSelf());
    EXPECT_FALSE(Find(first, "Hud").ActiveSelf());

    EXPECT_TRUE(In<States::AreaReadyToPurchaseState>(second));
    EXPECT_TRUE(Registered(second));
    // The spot has a duration of 1 while it can be bought; after the purchase it is 0.
    EXPECT_FLOAT_EQ(second.ItemBuyUpdate().Model().Duration, 1.0f);
    EXPECT_FALSE(Find(second, "Floors/Floor/M0").ActiveSelf());
    EXPECT_TRUE(Find(second, "Hud/Purchase").ActiveSelf());
    EXPECT_EQ(second.View().HudView()->Info(), "NEW AREA");
    EXPECT_EQ(second.View().HudView()->Price(), std::string(GameConstants::CashIcon) + " 250");

    // A bought area shows the variant of every new level.
    world_.Manager().FireLevelChanged(2);
    EXPECT_FALSE(Find(first, "Floors/Floor/M0").ActiveSelf());
    // Variants count from 0 and levels from 1, so level 2 shows M1.
    EXPECT_TRUE(Find(first, "Floors/Floor/M1").ActiveSelf());
    EXPECT_TRUE(Find(first, "Walls/Wall/M1").ActiveSelf());
}

TEST_F(AreaControllerTest, LockedAreaNamesItsLevelPausesThePlayerAndKeepsItsSpot) {
    // Has to be saved before StartAll, because the first state is chosen from the stored level: 2
    // is below the target of 3, so the third area is locked.
    world_.Model().SaveLvl(2);
    Add({.Number = 1, .TargetLvl = 1});
    Add({.Number = 2, .TargetLvl = 2});
    auto& locked = Add({.Number = 3, .TargetLvl = 3, .PricePurchase = 900});
    StartAll();

    ASSERT_TRUE(In<States::AreaWaitForLevelState>(locked));
    EXPECT_TRUE(locked.Model().IsLocked);
    EXPECT_TRUE(Find(locked, "Hud/Locked").ActiveSelf());
    EXPECT_FALSE(Find(locked, "Hud/Purchase").ActiveSelf());
    EXPECT_EQ(locked.View().HudView()->Info(), "LEVEL 3");
    EXPECT_EQ(locked.View().HudView()->Price(), "");
    EXPECT_TRUE(Registered(locked));

    std::vector<int> needed;
    world_.Manager().ON_NOTIFICATION_NEED_LVL.Add([&](glm::vec3, int lvl) { needed.push_back(lvl); });
    // Gives the player a known state first, so that the pause found below must come from the
    // locked spot.
    world_.Player().SwitchToState(std::make_unique<Player::States::PlayerIdleState>());
    // The player's stay on the spot takes it out of the registry.
    world_.Manager().RemoveItem(&locked.ItemBuyUpdate());
    locked.ItemBuyUpdate().FirePlayerOnItem();
    EXPECT_EQ(needed, std::vector<int>{3});
    EXPECT_NE(dynamic_cast<Player::States::PlayerPauseState*>(world_.Player().CurrentState()), nullptr);
    // The locked state puts the spot back after each visit; without that the player could trigger
    // the message once and never again.
    EXPECT_TRUE(Registered(locked));
    EXPECT_EQ(world_.Model().Cash, 100);  // nothing is paid into a locked area

    // The new level arrives with the event. It meets the target of 3, so the area moves on without
    // being started again.
    world_.Manager().FireLevelChanged(3);
    EXPECT_TRUE(In<States::AreaReadyToPurchaseState>(locked));
    EXPECT_FALSE(locked.Model().IsLocked);
    EXPECT_EQ(locked.View().HudView()->Info(), "NEW AREA");
    EXPECT_EQ(locked.View().HudView()->Price(), std::string(GameConstants::CashIcon) + " 900");
    EXPECT_TRUE(Registered(locked));
}

TEST_F(AreaControllerTest, PaymentStepsTakeAtMostTenAFrameAndNothingFromAnEmptyWallet) {
    struct Case {
        std::int64_t wallet;
        int frames;
        std::int64_t walletLeft;
        int priceLeft;
        int bills;
        bool bought;
    };
    const Case cases[] = {
        {100, 3, 70, -5, 3, true},  // the last step overshoots; nothing is refunded
        {7, 3, 0, 18, 1, false},    // one step of 7, then nothing
    };
    int number = 2;  // a new area each time: the store keeps what the last one bought
    for (const auto& c : cases) {
        areas_.clear();
        // Cleared together with areas_, as the pointers in the map would otherwise refer to
        // destroyed controllers.
        world_.Manager().AreasMap.clear();
        world_.Model().Cash = c.wallet;
        Add({.Number = 1, .TargetLvl = 0});
        auto& area = Add({.Number = number, .TargetLvl = 1, .PricePurchase = 25});
        StartAll();
        int bills = 0;
        int interstitials = 0;
        // The world is shared by both cases, and the handlers of the previous round refer to
        // counters that ended with that round.
        world_.Manager().FLY_TO_REMOVE_CASH.RemoveAll();
        world_.Manager().FLY_TO_REMOVE_CASH.Add([&](glm::vec3) { ++bills; });
        world_.Manager().ON_TRY_SHOW_INTERSTITIAL.RemoveAll();
        world_.Manager().ON_TRY_SHOW_INTERSTITIAL.Add([&] { ++interstitials; });
        for (int i = 0; i < c.frames; ++i) {
            area.ItemBuyUpdate().FirePlayerOnItem();
            // A frame between the steps, so that each payment belongs to a frame of its own.
            world_.Frame(1.0 / 60.0);
        }
        EXPECT_EQ(world_.Model().Cash, c.walletLeft) << c.wallet;
        // Loads a second model from the same store, which shows that the payments were saved and
        // not just taken from the wallet in memory.
        EXPECT_EQ(Domain::GameModel::Load(world_.GameConfig(), world_.Model().Store()).Cash, c.walletLeft);
        EXPECT_EQ(area.Model().PricePurchase, c.priceLeft);
        // One bill flies for each step that takes money, so the second case has one: its later
        // steps find an empty wallet.
        EXPECT_EQ(bills, c.bills);
        EXPECT_EQ(area.Model().IsPurchased, c.bought);
        EXPECT_EQ(world_.Model().LoadPlaceIsPurchased(area.Model().ID), c.bought);
        EXPECT_EQ(interstitials, c.bought ? 1 : 0);
        // A bought area gives up its spot, while an unfinished purchase keeps it so that the
        // player can come back and pay the remaining 18.
        EXPECT_EQ(Registered(area), !c.bought);
        ++number;
    }
}

TEST_F(AreaControllerTest, LastStepAnnouncesThePurchaseBeforeTheAreaShowsAndTheSharedWallGoes) {
    // Wallet and price both equal one full step, so a single call completes the purchase.
    world_.Model().Cash = 10;
    auto& first = Add({.Number = 1, .TargetLvl = 0}, {2});
    auto& second = Add({.Number = 2, .TargetLvl = 1, .PricePurchase = 10}, {1});
    StartAll();
    // The wall towards area 2 has to be up at first, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(Find(first, "Hiding/To2").ActiveSelf());

    bool announcedBeforeShown = false;
    world_.Manager().AREA_PURCHASED.Add([&](AreaController* bought) {
        // Listeners see the model already marked as bought while the area is still in its earlier
        // state. Handlers of this event can therefore rely on IsPurchased but not on the new look.
        announcedBeforeShown =
            bought == &second && bought->Model().IsPurchased && !In<States::AreaPurchasedState>(second);
    });
    // No frame runs after this call, so the payment, the announcement and the change of state all
    // take place inside it.
    second.ItemBuyUpdate().FirePlayerOnItem();

    EXPECT_TRUE(announcedBeforeShown);
    EXPECT_TRUE(In<States::AreaPurchasedState>(second));
    EXPECT_FLOAT_EQ(second.ItemBuyUpdate().Model().Duration, 0.0f);
    EXPECT_FALSE(Find(first, "Hiding/To2").ActiveSelf());   // the neighbour drops the shared wall
    EXPECT_FALSE(Find(second, "Hiding/To1").ActiveSelf());  // and so does the new area, its neighbour bought
    EXPECT_TRUE(Find(second, "Floors/Floor/M0").ActiveSelf());
    EXPECT_FALSE(Find(second, "Hud").ActiveSelf());
}

}  // namespace
}  // namespace Game::Level::Entity::Area
