#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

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
    // Area 3 is made purchasable at the same hotel level as area 2.
    ASSERT_TRUE(scene["records"].contains("Area3"));
    scene["records"]["Area3"]["TargetLvl"] = scene["records"]["Area2"]["TargetLvl"];
    std::ofstream(hotel) << scene.dump(2);

    auto run = RunGame({"--validate", "--assets", assets.string()}, dir.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/Hotel1.json: object 'Level/Areas/Area3': field '_config.TargetLvl': "
                              "TargetLvl 1 is also the TargetLvl of the area 'Level/Areas/Area2'"),
              std::string::npos)
        << run.output;
}

}  // namespace
