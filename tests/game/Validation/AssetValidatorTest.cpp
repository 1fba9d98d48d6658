/*
 * Checks the rules that tie parts of the game record together, which parsing alone does not
 * report. Two tests build a small record in JSON, each breaking a single rule, and compare the
 * complete list of problems. The last one loads the shipped record and expects an empty list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Scene/SceneLoader.h"
#include "game/Config/GameConfig.h"
#include "game/Validation/AssetValidator.h"

namespace {

using Game::Config::GameConfig;
using Game::Validation::AssetValidator;

// Parses the record first, so it must be well formed enough for FromJson. The name given to
// CheckGameConfig is the prefix of each expected problem.
std::vector<std::string> Check(const nlohmann::json& record) {
    return AssetValidator::CheckGameConfig(GameConfig::FromJson(record, "GameConfig.json"),
                                           "GameConfig.json");
}

// Leaves out RotateSpeed, which the bonus test depends on.
const nlohmann::json kAttributes = {{{"Type", "Capacity"}, {"NominalValue", 3}},
                                    {{"Type", "WalkSpeed"}, {"NominalValue", 4}}};

TEST(AssetValidatorTest, GameRecordNeedsTheFallbackCharacter) {
    const nlohmann::json record = {{"_attributeConfigs", kAttributes},
                                   {"_playerConfigs", {{{"Index", "Player1"}}, {{"Index", "Player2"}}}}};
    // The adjacent literals join into one string, so the list holds exactly one problem.
    EXPECT_EQ(Check(record), std::vector<std::string>{
                                 "GameConfig.json: object 'GameConfig': field '_playerConfigs': no character "
                                 "with Index Player0, the one chosen when the saved choice is unknown"});
}

TEST(AssetValidatorTest, EveryCharacterBonusNeedsItsAttribute) {
    const nlohmann::json record = {
        {"_attributeConfigs", kAttributes},
        {"_playerConfigs",
         {{{"Index", "Player0"}, {"Infos", {{{"Type", "WalkSpeed"}, {"AddValue", 1}}}}},
          {{"Index", "Player3"},
           {"Infos",
            {{{"Type", "Capacity"}, {"AddValue", 1}}, {{"Type", "RotateSpeed"}, {"AddValue", 2}}}}}}}};
    // Player0's WalkSpeed and Player3's Capacity have their attributes and must raise nothing;
    // only RotateSpeed is reported.
    EXPECT_EQ(Check(record), std::vector<std::string>{
                                 "GameConfig.json: object 'GameConfig': field '_playerConfigs': character "
                                 "Player3 has a RotateSpeed bonus but _attributeConfigs has no RotateSpeed "
                                 "attribute"});
}

TEST(AssetValidatorTest, ShippedGameRecordKeepsTheRules) {
    Engine::Scene::SceneLoader loader(Engine::Scene::ComponentRegistry::Instance(), BELLHOP_ASSETS_DIR);
    Engine::Resources resources(loader);
    EXPECT_EQ(AssetValidator::CheckGameConfig(GameConfig::Load(resources), "GameConfig.json"),
              std::vector<std::string>{});
}

}  // namespace
