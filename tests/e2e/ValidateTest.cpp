/*
 * Runs the game's --validate mode on the shipped assets and on a copy with a deliberate clash, and
 * compares the exit status and the message. The clash is made by parsing the hotel scene, adding
 * two areas to its first object and writing it back before the run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

// An area with its sign and buy spot, as a hotel scene writes it.
nlohmann::json Area(const std::string& name, int number, int targetLvl) {
    // In these nested braces a list becomes an object when every element is a pair that starts
    // with a string, and an array otherwise. Dropping one pair of braces can therefore turn an
    // array of components into a single object.
    return {{"name", name},
            {"components",
             {{{"type", "AreaView"},
               {"_hudView", "./Sign"},
               {"_itemBuyUpdateView", "./Buy"},
               {"_config", {{"Number", number}, {"TargetLvl", targetLvl}, {"PricePurchase", 100}}}}}},
            {"children",
             {{{"name", "Sign"}, {"components", {{{"type", "EntityHudView"}}}}},
              {{"name", "Buy"}, {"components", {{{"type", "ItemView"}, {"_type", "BuyUpdate"}}}}}}}};
}

TEST(ValidateTest, ShippedAssetsAreValid) {
    TempDir dir("validate");
    auto run = RunGame({"--validate"}, dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("assets are valid"), std::string::npos) << run.output;
}

TEST(ValidateTest, TwoAreasWithOneTargetLvlNameTheFileBothObjectsAndTheField) {
    TempDir dir("areas");
    const auto assets = E2e::CopyAssets(dir.Path());
    const auto hotel = assets / "scenes" / "Hotel1.json";
    nlohmann::json scene;
    std::ifstream(hotel) >> scene;
    auto& level = scene["objects"][0];
    // The expected message contains the path from this object down, so its name is checked before
    // anything is added.
    ASSERT_EQ(level["name"], "Level");
    // The numbers 1 and 2 differ and only TargetLvl 1 is shared. The later area, Garden, is the
    // one reported, with Lobby named as the other holder.
    level["children"].push_back(
        {{"name", "Areas"}, {"children", {Area("Lobby", 1, 1), Area("Garden", 2, 1)}}});
    std::ofstream(hotel) << scene.dump(2);

    auto run = RunGame({"--validate", "--assets", assets.string()}, dir.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/Hotel1.json: object 'Level/Areas/Garden': field '_config.TargetLvl': "
                              "TargetLvl 1 is also the TargetLvl of the area 'Level/Areas/Lobby'"),
              std::string::npos)
        << run.output;
}

}  // namespace
