/*
 * Checks how an entity model settles its next level and its maxed flag from its current level and
 * the length of its level table. UpdateModel does that work and then asks the kind to copy its
 * values, so the small test kinds override the table length and record each copy. The shipped
 * kinds without a table are checked straight after construction, and the two static purchase and
 * upgrade conditions at their limits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/Level/Core/EntityModel.h"
#include "game/Level/Core/EntityUpdatableController.h"
#include "game/Level/Entity/Area/AreaModel.h"
#include "game/Level/Entity/Toilet/ToiletModel.h"
#include "game/Level/Entity/Utility/UtilityModel.h"

namespace Game::Level::Core {
namespace {

// A kind with a level table of `levels` entries that records what it was asked to copy.
class TableModel : public EntityModel {
public:
    TableModel(int lvl, int levels) : EntityModel("Hotel1Room2", lvl, Domain::EntityType::Room), _levels(levels) {}

    int GetLvlLength() const override { return _levels; }
    // Called from within UpdateModel. Recording both levels at that moment shows whether LvlNext
    // was already final when the copy was made.
    void GetUpdatedValues() override { copied.emplace_back(Lvl, LvlNext); }

    std::vector<std::pair<int, int>> copied;  // (Lvl, LvlNext) at each copy

private:
    int _levels;
};

// A kind without levels keeps the base's table length.
class PlainModel : public EntityModel {
public:
    PlainModel() : EntityModel("Hotel1Area2", 0, Domain::EntityType::Area) {}
};

// Even a kind with an empty table reports IsMaxed as false here: the flag is derived by
// UpdateModel, not by the base constructor.
TEST(EntityModelTest, ConstructorStoresIdLevelAndTypeOnly) {
    const PlainModel model;
    EXPECT_EQ(model.ID, "Hotel1Area2");
    EXPECT_EQ(model.Type, Domain::EntityType::Area);
    EXPECT_EQ(model.Lvl, 0);
    EXPECT_EQ(model.Cash, 0);
    EXPECT_FALSE(model.IsPurchased);
    EXPECT_FALSE(model.IsMaxed);
    EXPECT_FALSE(model.IsLocked);
    EXPECT_EQ(model.GetLvlLength(), 0);
}

// With a table length of 0 there is no entry after level 0, so LvlNext stays on the current level
// instead of moving to 1.
TEST(EntityModelTest, KindWithoutLevelsIsMaxedAtOnce) {
    PlainModel model;
    model.UpdateModel();
    EXPECT_TRUE(model.IsMaxed);
    EXPECT_EQ(model.LvlNext, model.Lvl);
}

// The shipped kinds that have no level table, made as their controllers make them: none may offer an
// upgrade, whatever level was saved for it.
TEST(EntityModelTest, KindsWithoutALevelTableAreMaxedFromCreation) {
    // Each factory hides a different constructor behind the same call, so one loop can test the
    // kinds through the base type.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<EntityModel>(int)>>> kinds{
        {"area", [](int lvl) { return std::make_unique<Entity::Area::AreaModel>("Hotel1Area2", lvl,
                                                                                Domain::EntityType::Area,
                                                                                Config::AreaConfig{}); }},
        {"toilet block",
         [](int lvl) {
             return std::make_unique<Entity::Toilet::ToiletModel>("Hotel1WC1", lvl, Domain::EntityType::WC,
                                                                  Config::ToiletConfig{}, 0);
         }},
        {"supply store",
         [](int lvl) {
             return std::make_unique<Entity::Utility::UtilityModel>("Hotel1Utility0", lvl,
                                                                    Domain::EntityType::Utility,
                                                                    Config::UtilityConfig{});
         }},
    };
    for (const auto& [name, make] : kinds) {
        for (const int lvl : {0, 3}) {
            // UpdateModel is not called here, so construction alone must settle the flag. A saved
            // level of 3 has to give LvlNext 3: neither 4 nor a reset to 0.
            const auto model = make(lvl);
            EXPECT_TRUE(model->IsMaxed) << name << " at level " << lvl;
            EXPECT_EQ(model->LvlNext, lvl) << name << " at level " << lvl;
        }
    }
}

// A table of 3 entries has levels 0 to 2. From level 1 the next is 2; at level 2 there is nothing
// further, so LvlNext remains 2 and the model is maxed.
TEST(EntityModelTest, UpgradesWalkTheTableAndStopAtItsLastEntry) {
    TableModel model(1, 3);
    model.UpdateModel();
    EXPECT_FALSE(model.IsMaxed);
    EXPECT_EQ(model.LvlNext, 2);

    // UpdateModel does not raise the level itself. The caller raises Lvl first and then calls it
    // to derive the rest.
    model.Lvl += 1;
    model.UpdateModel();
    EXPECT_TRUE(model.IsMaxed);
    EXPECT_EQ(model.LvlNext, 2);
    // The values are copied after LvlNext is settled, so the kind never reads past its table.
    EXPECT_EQ(model.copied, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

TEST(EntityModelTest, MaxedIsNeverTakenBack) {
    TableModel model(0, 1);
    model.UpdateModel();
    ASSERT_TRUE(model.IsMaxed);
    EXPECT_EQ(model.LvlNext, 0);

    TableModel forced(0, 2);
    forced.UpdateModel();
    EXPECT_FALSE(forced.IsMaxed);
    EXPECT_EQ(forced.LvlNext, 1);
    // Level 0 of a table with 2 entries would not be maxed by calculation, as the call above
    // showed. UpdateModel may raise the flag but must leave one that is already set.
    forced.IsMaxed = true;
    forced.UpdateModel();
    EXPECT_TRUE(forced.IsMaxed);
}

// Both conditions need the second argument to reach the third, and equality is enough. They differ
// in the flag: IsPurchasable needs it true, IsUpdatable needs it false, and with the wrong flag
// even 9 against 5 is refused.
TEST(EntityModelTest, PurchasableAndUpdatableTests) {
    EXPECT_TRUE(EntityUpdatableController::IsPurchasable(true, 5, 5));
    EXPECT_TRUE(EntityUpdatableController::IsPurchasable(true, 6, 5));
    EXPECT_FALSE(EntityUpdatableController::IsPurchasable(true, 4, 5));
    EXPECT_FALSE(EntityUpdatableController::IsPurchasable(false, 9, 5));

    EXPECT_TRUE(EntityUpdatableController::IsUpdatable(false, 5, 5));
    EXPECT_FALSE(EntityUpdatableController::IsUpdatable(false, 4, 5));
    EXPECT_FALSE(EntityUpdatableController::IsUpdatable(true, 9, 5));
}

}  // namespace
}  // namespace Game::Level::Core
