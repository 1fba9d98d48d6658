/*
 * Reads single entity and shop records from JSON text and checks both the values and the exact
 * wording of the errors. Each conversion goes through json::get, which either fills a record or
 * throws a ConfigError naming the record, the path to the member and the problem. Failing reads
 * are wrapped in functions, so that one loop can run them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Config/AreaConfig.h"
#include "game/Config/CleanerConfig.h"
#include "game/Config/ConfigError.h"
#include "game/Config/ReceptionConfig.h"
#include "game/Config/RoomConfig.h"
#include "game/Config/ShopProduct/ShopProductWithScenarioConfig.h"
#include "game/Config/ToiletConfig.h"

namespace {

using namespace Game::Config;
using nlohmann::json;

// Each level differs in its numbers, so reading different members from levels 0, 1 and 2 also
// shows that the list keeps its order.
TEST(EntityRecordsTest, RoomReadsItsBaseMembersAndLevels) {
    const json document = json::parse(R"({
        "Number": 3, "Area": 2, "PricePurchase": 150, "TargetPurchaseProgress": 4,
        "PurchaseProgressReward": 2, "UpdateProgressReward": 1, "StayDuration": 6.5,
        "Lvls": [
            {"PriceUpdate": 0, "TargetUpdateProgress": 0, "CleaningTime": 2, "EntranceFee": 5, "StayFee": 10},
            {"PriceUpdate": 300, "TargetUpdateProgress": 8, "CleaningTime": 1.5, "EntranceFee": 8, "StayFee": 16},
            {"PriceUpdate": 900, "TargetUpdateProgress": 20, "CleaningTime": 1, "EntranceFee": 12, "StayFee": 25}
        ]})");
    const auto room = document.get<RoomConfig>();
    EXPECT_EQ(room.Number, 3);
    EXPECT_EQ(room.Area, 2);
    EXPECT_EQ(room.PricePurchase, 150);
    EXPECT_FLOAT_EQ(room.StayDuration, 6.5f);
    ASSERT_EQ(room.Lvls.size(), 3u);
    EXPECT_EQ(room.Lvls[2].PriceUpdate, 900);
    EXPECT_FLOAT_EQ(room.Lvls[1].CleaningTime, 1.5f);
    EXPECT_EQ(room.Lvls[0].StayFee, 10);
}

// Paths count list entries from zero: Lvls[1] is the second level, reached because the empty first
// one is accepted. A missing level list and an empty one give the same message, while a member
// that is present but null is an error, not an absent value.
TEST(EntityRecordsTest, ErrorsNameTheRecordAndTheMemberPath) {
    struct Case {
        // Run later inside the try block; reading while the table is built would throw outside it.
        std::function<void()> read;
        std::string message;
    };
    // Gives the cleaner record a level, so that the misspelt member is what gets reported and not
    // a missing level.
    const json level = {{"Price", 10}};
    // The range cases show inclusive limits in their messages. A cleaning time may be 0 but not
    // -1, while a speed has to be at least 0.01, so 0 is refused.
    const std::vector<Case> cases = {
        {[] { json::parse(R"({"Lvls": [{}, {"CleaningTime": "slow"}]})").get<RoomConfig>(); },
         "RoomConfig: field 'Lvls[1].CleaningTime': expected a number"},
        {[] { json::parse(R"({"Number": 1})").get<RoomConfig>(); },
         "RoomConfig: field 'Lvls': expected at least one level"},
        {[] { json::parse(R"({"Lvls": []})").get<ReceptionConfig>(); },
         "ReceptionConfig: field 'Lvls': expected at least one level"},
        {[&] {
             json{{"Lvls", {level}}, {"Aera", 1}}.get<CleanerConfig>();
         },
         "CleanerConfig: field 'Aera': unknown member"},
        {[] { json::parse(R"({"Number": 1, "Lvls": [{}]})").get<ToiletConfig>(); },
         "ToiletConfig: field 'Lvls': unknown member"},
        {[] { json::parse(R"({"TargetLvl": null})").get<AreaConfig>(); },
         "AreaConfig: field 'TargetLvl': expected an integer"},
        {[] { json::parse(R"({"Scenario": [1, "2"]})").get<ShopProduct::ShopProductWithScenarioConfig>(); },
         "ShopProductWithScenarioConfig: field 'Scenario[1]': expected an integer"},
        // Numbers outside what play can take.
        {[] { json::parse(R"({"Lvls": [{"CleaningTime": -1}]})").get<RoomConfig>(); },
         "RoomConfig: field 'Lvls[0].CleaningTime': -1 is out of range [0, 86400]"},
        {[] { json::parse(R"({"Lvls": [{"Speed": 0}]})").get<CleanerConfig>(); },
         "CleanerConfig: field 'Lvls[0].Speed': 0 is out of range [0.01, 100]"},
        {[] { json::parse(R"({"PricePurchase": -10, "Lvls": [{}]})").get<RoomConfig>(); },
         "RoomConfig: field 'PricePurchase': -10 is out of range [0, 1000000000]"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ConfigError& error) {
            // One side is a std::string, so this compares the text and not two pointers. The whole
            // message has to match; rewording an error means changing the table.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// The reward is given by name and the scenario numbers keep their order. A shop product needs no
// members at all: an empty object loads, with NoAds as its reward.
TEST(EntityRecordsTest, ShopProductWithScenario) {
    const auto product = json::parse(R"({"ID": "cash_small", "Title": "SOME CASH", "Reward": "Cash",
        "Amount": 500, "Scenario": [0, 5, 30], "ScenarioDebug": [1]})")
                             .get<ShopProduct::ShopProductWithScenarioConfig>();
    EXPECT_EQ(product.ID, "cash_small");
    EXPECT_EQ(product.Reward, ShopProduct::ShopProductReward::Cash);
    EXPECT_EQ(product.Amount, 500);
    EXPECT_EQ(product.Scenario, (std::vector<int>{0, 5, 30}));
    EXPECT_EQ(product.ScenarioDebug, (std::vector<int>{1}));
    EXPECT_EQ(json::object().get<ShopProduct::ShopProductConfig>().Reward,
              ShopProduct::ShopProductReward::NoAds);
}

}  // namespace
