/*
 * Follows cash from a room's pile into the player's wallet, and paid-out packs from the pool and
 * back. The fixture adds a pack pool, a pile and its pickup spot to the player scene, then injects
 * and initializes the module. Tests change the room's cash or move the player, step time by hand
 * and compare wallet, pile, packs in flight and borrowed instances.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../Level/Player/PlayerScene.h"
#include "engine/Scene/ComponentRegistry.h"
#include "game/ComponentTypes.h"
#include "game/Core/Inject/Injector.h"
#include "game/Level/Cash/CashView.h"
#include "game/Level/Core/ItemController.h"
#include "game/Modules/CashModule/CashModule.h"

namespace Game::Testing {
namespace {

using Modules::CashModule::CashModule;
using Modules::CashModule::CashModuleView;

// A bare room record; its first argument is the key under which the room's stored cash is looked
// up later.
class PlaceModel : public Level::Core::EntityModel {
public:
    PlaceModel() : EntityModel("Hotel1Room0", 1, Domain::EntityType::Room) {}
};

// The cash module on the game view's object with a pool of packs, and one room's pile 5 units
// from the player.
class CashModuleTest : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        auto& pool = Place("CashPool", glm::vec3(0.0f));
        auto& pack = pool.AddChild(std::make_unique<Engine::Scene::GameObject>("CashPack"));
        // The types must be registered before the registry can create a CashView by name.
        RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
        pack.AttachComponent(Engine::Scene::ComponentRegistry::Instance().Create("CashView"));
        // The pack is handed to the pool view as its model object, so it is switched off and does
        // not show up itself.
        pack.SetActive(false);
        pool_ = &game_->AddComponent<CashModuleView>();
        pool_->Configure(&pack, 2, &pool);

        auto& pileObject = Place("Pile", {5.0f, 0.0f, 0.0f});
        pile_ = &pileObject.AddComponent<Level::Cash::CashPileView>();
        // The radius of 1 around the pile at x = 5 decides the player positions used below.
        item_ = std::make_unique<Level::Core::ItemController>(&pileObject.GetTransform(), 1.0f,
                                                              Domain::ItemType::CashPile);
        runtime_->RunFrame();  // the pile view starts

        injector_ = std::make_unique<Core::Inject::Injector>(context_);
        module_ = std::make_unique<CashModule>(pool_);
        injector_->Inject(module_.get());
        module_->Initialize();
    }
    void TearDown() override {
        // The module is disposed and released while the scene it works on still stands.
        module_->Dispose();
        module_.reset();
        PlayerScene::TearDown();
    }

    // Each frame lasts 0.05 s, so ten frames are half a second.
    void Flight(int frames) {
        for (int i = 0; i < frames; ++i) Step(0.05f);
    }

    CashModuleView* pool_ = nullptr;
    Level::Cash::CashPileView* pile_ = nullptr;
    std::unique_ptr<Level::Core::ItemController> item_;
    PlaceModel model_;
    std::unique_ptr<Core::Inject::Injector> injector_;
    std::unique_ptr<CashModule> module_;
};

TEST_F(CashModuleTest, APileOfThirtyShowsFifteenPacksAndEmptiesIntoTheWalletOnce) {
    model_.Cash = 30;
    module_->AddCashPile(pile_, item_.get(), &model_);
    EXPECT_EQ(pile_->Cashes().size(), 15u);
    EXPECT_EQ(gameManager_->Items().size(), 1u);
    // Packs drop in from above the pile into their slots.
    EXPECT_FLOAT_EQ(pile_->Cashes()[0]->Transform()->Position().y, 3.0f);
    Flight(10);
    EXPECT_EQ(pile_->Cashes()[14]->Transform()->Position(), pile_->GetPackPosition(14));
    EXPECT_EQ(module_->CountCashes(), 15);

    const std::int64_t wallet = gameManager_->Model.Cash;
    // This is 0.8 from the pile and so within the radius.
    player_->Transform()->SetPosition({4.2f, 0.0f, 0.0f});
    Step(0.05f);
    Step(0.05f);
    // The full sum is paid at pickup, while the packs are still flying as temporary ones. The same
    // check after the flight shows that landing pays nothing more.
    EXPECT_EQ(gameManager_->Model.Cash, wallet + 30);
    EXPECT_EQ(model_.Cash, 0);
    EXPECT_EQ(gameManager_->Model.LoadPlaceCash("Hotel1Room0"), 0);
    EXPECT_TRUE(pile_->Cashes().empty());
    EXPECT_EQ(module_->TempCashes().size(), 15u);

    Flight(10);
    EXPECT_EQ(gameManager_->Model.Cash, wallet + 30);
    EXPECT_TRUE(module_->TempCashes().empty());
    EXPECT_EQ(module_->CountCashes(), 0);
    EXPECT_EQ(pool_->CountInstances(), 0);
}

TEST_F(CashModuleTest, PileTakesPacksByTheTwoDollarsAndTheSlotsWindRowByRow) {
    module_->AddCashPile(pile_, item_.get(), &model_);
    const struct {
        std::int64_t cash;
        // One pack stands for two dollars, rounded down and capped at 15 slots: 7 gives 3, and 35
        // would give 17 but gives 15. The last row shows the pile shrinking again.
        std::size_t packs;
    } cases[] = {{1, 0}, {3, 1}, {7, 3}, {40, 15}, {35, 15}, {2, 1}};
    for (const auto& c : cases) {
        model_.Cash = c.cash;
        // Announces the new cash; the pile must have matched its packs by the time this returns.
        model_.SetChanged();
        EXPECT_EQ(pile_->Cashes().size(), c.packs) << c.cash;
    }
    const glm::vec3 first = pile_->FirstPlacePos();
    EXPECT_EQ(first, glm::vec3(5.0f - 0.41f, 0.13f, -0.33f));
    pile_->GeneratePackPosition(15);
    // A layer holds two rows of three, and the second row runs back. Slot 3 therefore sits at the
    // same x end as slot 2, slot 6 starts the next layer, and slot 14 is the third of layer three.
    const glm::vec3 expected[] = {{0.82f, 0.0f, 0.66f}, {0.0f, 0.26f, 0.0f}, {0.82f, 0.52f, 0.0f}};
    const int slots[] = {3, 6, 14};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 offset = pile_->GetPackPosition(slots[i]) - first;
        EXPECT_NEAR(offset.x, expected[i].x, 1e-5f);
        EXPECT_NEAR(offset.y, expected[i].y, 1e-5f);
        EXPECT_NEAR(offset.z, expected[i].z, 1e-5f);
    }
}

TEST_F(CashModuleTest, PlayerAtExactlyTheRadiusDoesNotCollect) {
    // One dollar is too little for a pack, yet it must still be collected.
    model_.Cash = 1;
    module_->AddCashPile(pile_, item_.get(), &model_);
    const std::int64_t wallet = gameManager_->Model.Cash;
    player_->Transform()->SetPosition({4.0f, 0.0f, 0.0f});
    Step(0.2f);
    EXPECT_EQ(gameManager_->Model.Cash, wallet);
    // The distance is now 0.99, just inside the radius.
    player_->Transform()->SetPosition({4.01f, 0.0f, 0.0f});
    Step(0.2f);
    EXPECT_EQ(gameManager_->Model.Cash, wallet + 1);
}

TEST_F(CashModuleTest, PaidOutPackIsBorrowedFromThePoolAndReturnedOnLanding) {
    // Three payments of 0.03 s make no pack yet; the fourth does and the count starts again.
    for (int i = 0; i < 4; ++i) {
        // Three payments add up to 0.09 s and four to 0.12 s, so the interval for a pack lies
        // between them.
        clock_.Advance(0.03f);
        timer_->FrameStep();
        gameManager_->FireFlyToRemoveCash({0.0f, 0.0f, 3.0f});
        EXPECT_EQ(pool_->CountInstances(), i < 3 ? 0 : 1) << i;
    }
    EXPECT_EQ(module_->CountCashes(), 1);
    // Eight frames make 0.4 s, enough for the flight to end.
    Flight(8);  // 0.3 s of flight
    EXPECT_EQ(pool_->CountInstances(), 0);
    EXPECT_EQ(module_->CountCashes(), 0);
}

}  // namespace
}  // namespace Game::Testing
