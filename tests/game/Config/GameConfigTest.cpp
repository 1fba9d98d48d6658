/*
 * Loads the whole game configuration, once from the shipped asset file and otherwise from small
 * documents built in place. GameConfig::FromJson turns the lists of the document into maps keyed
 * by hotel, attribute type or player, and reports a bad member as a SceneLoadError with file,
 * object and field. The record's own from_json throws a ConfigError instead. The tests cover
 * defaults, repeated keys, copies and the path named in each error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Scene/SceneLoadError.h"
#include "game/Config/ConfigError.h"
#include "game/Config/GameConfig.h"
#include "game/Config/PlayerConfig/GameLoginConditionConfig.h"
#include "game/Config/PlayerConfig/HotelPurchaseConditionConfig.h"
#include "game/Config/PlayerConfig/WatchAdsConditionConfig.h"

namespace {

using Game::Config::GameConfig;
using Game::Config::PlayerConfig::AttributeType;
using Game::Config::PlayerConfig::UnlockConditionType;
using nlohmann::json;

// A file that does not open is only noted by the expectation, because a fatal assertion cannot be
// used in a function that returns a value. The parse of the unreadable stream then throws and ends
// the test.
json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return json::parse(in);
}

json Attribute(const char* type, float nominal) {
    return {{"Type", type}, {"NominalValue", nominal}, {"LabelKey", type}};
}

// Pins values of the real asset, so a deliberate change to that file has to be made here too.
TEST(GameConfigTest, ShippedFileLoadsWithEveryCharacterAndHotel) {
    const std::string file = std::string(BELLHOP_ASSETS_DIR) + "/GameConfig.json";
    const GameConfig config = GameConfig::FromJson(ReadJsonFile(file), file);

    EXPECT_EQ(config.DefaultHotel, 1);
    EXPECT_EQ(config.DefaultCash, 0);
    EXPECT_EQ(config.ToiletVisitsCountMax, 5);
    EXPECT_EQ(config.AllScenariosDurationHrs, 24);
    EXPECT_EQ(config.NoScenarioDurationMinutes, 5);
    EXPECT_EQ(config.AdsProvider, Game::Config::AdsProviderType::Fake);

    ASSERT_EQ(config.HotelConfigMap.size(), 3u);
    EXPECT_EQ(config.HotelConfigMap.at(1).Label, "Nil Hotel");
    EXPECT_EQ(config.HotelConfigMap.at(3).Label, "Grand Palace");

    ASSERT_EQ(config.AttributesMap.size(), 3u);
    EXPECT_FLOAT_EQ(config.AttributesMap.at(AttributeType::Capacity).NominalValue, 3);
    EXPECT_FLOAT_EQ(config.AttributesMap.at(AttributeType::WalkSpeed).NominalValue, 4);
    EXPECT_FLOAT_EQ(config.AttributesMap.at(AttributeType::RotateSpeed).NominalValue, 10);

    ASSERT_EQ(config.PlayersMap.size(), 5u);
    for (int index = 0; index < 5; ++index) {
        const auto& player = config.PlayersMap.at(index);
        EXPECT_EQ(static_cast<int>(player.Index), index);
        // Fatal, because the condition is dereferenced further down.
        ASSERT_NE(player.UnlockConditionConfig, nullptr);
        for (const auto& [type, attribute] : config.AttributesMap) {
            // No character may fall below the nominal value, so a negative bonus in the shipped
            // file fails here.
            EXPECT_GE(player.AttributeValue(type, config.AttributesMap), attribute.NominalValue);
        }
    }
    EXPECT_EQ(config.PlayersMap.at(0).UnlockConditionConfig->Type, UnlockConditionType::Free);
    // The cast throws std::bad_cast if this character has another kind of condition, so the kind
    // is checked before its number.
    const auto& login = dynamic_cast<const Game::Config::PlayerConfig::GameLoginConditionConfig&>(
        *config.PlayersMap.at(1).UnlockConditionConfig);
    EXPECT_EQ(login.DaysCount, 3);
    const auto& ads = dynamic_cast<const Game::Config::PlayerConfig::WatchAdsConditionConfig&>(
        *config.PlayersMap.at(4).UnlockConditionConfig);
    EXPECT_EQ(ads.WatchAdsTimes, 10);
    const auto& hotel = dynamic_cast<const Game::Config::PlayerConfig::HotelPurchaseConditionConfig&>(
        *config.PlayersMap.at(3).UnlockConditionConfig);
    EXPECT_EQ(hotel.HotelIndex, 2);
}

TEST(GameConfigTest, AbsentMembersKeepTheDefaults) {
    // The name is only a label for errors; nothing is opened. The defaults differ from the shipped
    // values in places: DefaultHotel is 0 here and 1 in the asset.
    const GameConfig config = GameConfig::FromJson(json::object(), "empty.json");
    EXPECT_EQ(config.DefaultHotel, 0);
    EXPECT_EQ(config.PlayerInventoriesMax, 3);
    EXPECT_FLOAT_EQ(config.ReceptionItemRadius, 0.75f);
    EXPECT_FLOAT_EQ(config.ToiletPaperFlyTime, 0.3f);
    EXPECT_FLOAT_EQ(config.PlayerRotationSpeed, 10.0f);
    EXPECT_FLOAT_EQ(config.SplashScreenDuration, 1.0f);
    EXPECT_EQ(config.AdsProviderEditor, Game::Config::AdsProviderType::Fake);
    EXPECT_TRUE(config.HotelConfigMap.empty());
    EXPECT_TRUE(config.PlayersMap.empty());
}

// A repeated key replaces the whole earlier entry; nothing is merged or added up. An enum may be
// written as a name or a number, so Index 1 and Index Player1 are the same key, and the unlock
// type 2 reads as GameLogin.
TEST(GameConfigTest, LaterEntriesWithTheSameKeyReplaceEarlierOnes) {
    const json document = {
        {"_hotels",
         {{{"SceneIndex", 1}, {"Label", "First"}},
          {{"SceneIndex", 2}, {"Label", "Second"}},
          {{"SceneIndex", 1}, {"Label", "Replacement"}}}},
        {"_attributeConfigs",
         {Attribute("Capacity", 3), Attribute("WalkSpeed", 4), Attribute("RotateSpeed", 10),
          Attribute("WalkSpeed", 5)}},
        {"_playerConfigs",
         {{{"Index", "Player0"},
           {"Infos",
            {{{"Type", "WalkSpeed"}, {"AddValue", 1.0}}, {{"Type", "WalkSpeed"}, {"AddValue", 2.5}}}}},
          {{"Index", 1}, {"LabelKey", "Early"}},
          {{"Index", "Player1"}, {"LabelKey", "Late"}, {"UnlockConditionConfig", {{"Type", 2}}}}}},
    };
    GameConfig config = GameConfig::FromJson(document, "maps.json");

    // Run three times: after loading, after Init and on a copy. A failed ASSERT leaves only this
    // lambda, and the test goes on with its next step.
    auto check = [](const GameConfig& c) {
        ASSERT_EQ(c.HotelConfigMap.size(), 2u);
        EXPECT_EQ(c.HotelConfigMap.at(1).Label, "Replacement");
        EXPECT_FLOAT_EQ(c.AttributesMap.at(AttributeType::WalkSpeed).NominalValue, 5);
        ASSERT_EQ(c.PlayersMap.size(), 2u);
        EXPECT_EQ(c.PlayersMap.at(1).LabelKey, "Late");
        EXPECT_EQ(c.PlayersMap.at(1).UnlockConditionConfig->Type, UnlockConditionType::GameLogin);

        const auto& player = c.PlayersMap.at(0);
        // Listed twice: the later bonus; not listed: exactly the nominal value.
        EXPECT_FLOAT_EQ(player.AttributeValue(AttributeType::WalkSpeed, c.AttributesMap), 7.5f);
        EXPECT_EQ(player.AttributeValue(AttributeType::Capacity, c.AttributesMap), 3.0f);
        EXPECT_EQ(player.AttributeValue(AttributeType::RotateSpeed, c.AttributesMap), 10.0f);
    };
    check(config);
    // The maps are already filled by FromJson; running Init on them must leave the same entries
    // and values.
    config.Init();
    check(config);

    // The maps hold their own copies, so a copied configuration stands on its own.
    const GameConfig copy = config;
    // Replaces everything the source held before the copy is checked. The check also reads through
    // the pointer to the unlock condition, so that has to outlive the source too.
    config = GameConfig::FromJson(json::object(), "empty.json");
    check(copy);
}

// The document has no _attributeConfigs, so there is no nominal value to start from. The lookup is
// expected to throw instead of counting the missing attribute as zero.
TEST(GameConfigTest, AttributeMissingFromTheMapIsAnError) {
    const GameConfig config = GameConfig::FromJson({{"_playerConfigs", {json::object()}}}, "x.json");
    EXPECT_THROW(config.PlayersMap.at(0).AttributeValue(AttributeType::Capacity, config.AttributesMap),
                 std::out_of_range);
}

TEST(GameConfigTest, BadMembersAreNamedInTheError) {
    struct Case {
        json document;
        // Path from the root of the document to the faulty member, with list positions counted
        // from zero.
        std::string field;
        // Only a part of the message. For the range cases it leaves the limits out, so they can
        // change without touching this table.
        std::string problem;
    };
    // A valid entry placed before a bad one, so that the path has to say _playerConfigs[1].
    const json player = {{"Index", "Player1"}};
    // HotelConfigMap and InfoMap exist as names in the code or the document but are not accepted
    // in the file, which uses _hotels and Infos. Numbers are not bent to fit: 2.5 is not cut to 2,
    // and 3000000000 is more than a 32-bit int holds. 1e30 would still fit a float, so it is a
    // limit on the duration that refuses it, while 1e300 is beyond any float.
    const std::vector<Case> cases = {
        {{{"PlayerWalkSpeed", "fast"}}, "PlayerWalkSpeed", "expected a number"},
        {{{"PlayerWalkSpeeed", 4}}, "PlayerWalkSpeeed", "unknown member"},
        {{{"DefaultCash", 2.5}}, "DefaultCash", "expected an integer"},
        {{{"DefaultCash", 3000000000LL}}, "DefaultCash", "integer out of range"},
        {{{"AdsProvider", "Other"}}, "AdsProvider", "unknown AdsProviderType 'Other'"},
        {{{"AdsProvider", 7}}, "AdsProvider", "AdsProviderType has no value 7"},
        {{{"AdsProvider", true}}, "AdsProvider", "expected a name or number of AdsProviderType"},
        {{{"HotelConfigMap", json::object()}}, "HotelConfigMap", "unknown member"},
        {{{"_hotels", json::object()}}, "_hotels", "expected a list"},
        {{{"_hotels", {{{"SceneIndex", "one"}}}}}, "_hotels[0].SceneIndex", "expected an integer"},
        {{{"_hotels", {json::object(), 5}}}, "_hotels[1]", "expected an object"},
        {{{"_attributeConfigs", {{{"Type", "Strength"}}}}},
         "_attributeConfigs[0].Type",
         "unknown AttributeType 'Strength'"},
        {{{"_playerConfigs", {player, {{"Infos", {{{"AddValue", "x"}}}}}}}},
         "_playerConfigs[1].Infos[0].AddValue",
         "expected a number"},
        {{{"_playerConfigs", {{{"UnlockConditionConfig", {{"Type", "GameLogin"}, {"DaysCount", "3"}}}}}}},
         "_playerConfigs[0].UnlockConditionConfig.DaysCount",
         "expected an integer"},
        // A member of another kind of condition is a typo, not something to ignore.
        {{{"_playerConfigs", {{{"UnlockConditionConfig", {{"Type", "WatchAds"}, {"DaysCount", 3}}}}}}},
         "_playerConfigs[0].UnlockConditionConfig.DaysCount",
         "unknown member"},
        {{{"_playerConfigs", {{{"UnlockConditionConfig", nullptr}}}}},
         "_playerConfigs[0].UnlockConditionConfig",
         "expected an object"},
        {{{"_playerConfigs", {{{"InfoMap", json::object()}}}}},
         "_playerConfigs[0].InfoMap",
         "unknown member"},
        {json::array(), "", "expected an object"},
        // Values that would stop play: nobody can stand on the spot, the player cannot move.
        {{{"PlayerWalkSpeed", 0}}, "PlayerWalkSpeed", "out of range"},
        {{{"CashPileRadius", -1}}, "CashPileRadius", "out of range"},
        {{{"PlayerInventoriesMax", 0}}, "PlayerInventoriesMax", "out of range"},
        {{{"DefaultCash", -5}}, "DefaultCash", "out of range"},
        {{{"SplashScreenDuration", 1e30}}, "SplashScreenDuration", "out of range"},
        {{{"_playerConfigs", {{{"Infos", {{{"AddValue", 1e300}}}}}}}}, "_playerConfigs[0].Infos[0].AddValue",
         "out of range"},
    };
    for (const auto& c : cases) {
        // Prints the document with a failure, since the cases have no names of their own.
        SCOPED_TRACE(c.document.dump());
        try {
            GameConfig::FromJson(c.document, "assets/GameConfig.json");
            ADD_FAILURE() << "no error";
        } catch (const Engine::Scene::SceneLoadError& error) {
            EXPECT_EQ(error.File(), "assets/GameConfig.json");
            // Stays the same even for a fault deep inside a player entry; the nested position is
            // carried by Field alone.
            EXPECT_EQ(error.ObjectPath(), "GameConfig");
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

// Without FromJson there is no file to name, so the error is a ConfigError whose text starts with
// the record name, in the same form as for the entity records.
TEST(GameConfigTest, ReadingTheRecordDirectlyGivesTheRecordNameInTheMessage) {
    GameConfig config;
    try {
        from_json(json{{"PlayerWalkSpeed", "fast"}}, config);
        ADD_FAILURE() << "no error";
    } catch (const Game::Config::ConfigError& error) {
        EXPECT_STREQ(error.what(), "GameConfig: field 'PlayerWalkSpeed': expected a number");
    }
}

}  // namespace
