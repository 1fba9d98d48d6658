#include "game/Validation/NavigationCheck.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneLoader.h"
#include "game/ComponentTypes.h"

namespace {

using Engine::Scene::ComponentRegistry;

// A 6x6 floor with a pillar in the middle, a spot on the floor and the given second spot.
std::vector<std::string> CheckWithSpotAt(const std::string& position) {
    Game::RegisterComponentTypes(ComponentRegistry::Instance());
    Engine::Scene::SceneLoader loader(ComponentRegistry::Instance(), BELLHOP_TEST_DATA);
    auto scene = loader.ParseScene(nlohmann::json::parse(R"({"objects": [{"name": "Level",
        "components": [{"type": "LevelView", "_unitSpawnPoint": "./In", "_unitRemovePoint": "./In"}],
        "children": [
          {"name": "Floor", "position": [0, -0.1, 0],
           "components": [{"type": "MeshShape", "size": [6, 0.2, 6], "nav": "walkable"}]},
          {"name": "Pillar", "position": [0, 1, 0],
           "components": [{"type": "MeshShape", "size": [1, 2, 1], "nav": "obstacle"}]},
          {"name": "In", "position": [2, 0, 2]},
          {"name": "Good", "position": [-2, 0, -2], "components": [{"type": "ItemView", "_type": "Clean"}]},
          {"name": "Spot", "position": )" + position + R"(, "components": [{"type": "ItemView", "_type": "Clean"}]}
        ]}]})"),
                                    "fixture.json");
    return Game::Validation::NavigationCheck::Check(std::move(scene.roots), "fixture.json");
}

TEST(NavigationCheckTest, SpotsOnTheFloorPassAndOthersAreNamed) {
    EXPECT_TRUE(CheckWithSpotAt("[2, 0, -2]").empty());
    for (const char* off : {"[9, 0, 0]", "[0, 0, 0]"}) {  // outside the floor, inside the pillar
        const auto problems = CheckWithSpotAt(off);
        ASSERT_EQ(problems.size(), 1u) << off;
        EXPECT_EQ(problems[0], "fixture.json: object 'Level/Spot': field 'position': lies off the walkable floor");
    }
}

}  // namespace
