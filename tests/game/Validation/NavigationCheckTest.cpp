/*
 * Builds small scenes from JSON text, loads them through the real component registry and scene
 * loader, and compares the navigation check's messages with the expected ones. The tests add one
 * object each time to the same floor and pillar, so a reported problem can be traced to that
 * object. Expected messages are matched in full, including the object path, so rewording them in
 * the checker breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/Scene/SceneLoader.h"
#include "game/ComponentTypes.h"
#include "game/Validation/NavigationCheck.h"

namespace {

using Engine::Scene::ComponentRegistry;

// A 6x6 floor with a pillar in the middle, a spot on the floor and the given other objects.
std::vector<std::string> CheckWith(const std::string& objects) {
    // Runs on every call against the shared registry, so registering the same types repeatedly has
    // to be harmless.
    Game::RegisterComponentTypes(ComponentRegistry::Instance());
    Engine::Scene::SceneLoader loader(ComponentRegistry::Instance(), BELLHOP_TEST_DATA);
    // The floor's top is at y = 0 and spans -3 to 3 in x and z; the pillar covers -0.5 to 0.5. The
    // added text follows a comma, so it must hold at least one object and no trailing comma, or
    // parsing throws.
    auto scene = loader.ParseScene(nlohmann::json::parse(R"({"objects": [{"name": "Level",
        "components": [{"type": "LevelView", "_unitSpawnPoint": "./In", "_unitRemovePoint": "./In"}],
        "children": [
          {"name": "Floor", "position": [0, -0.1, 0],
           "components": [{"type": "MeshShape", "size": [6, 0.2, 6], "nav": "walkable"}]},
          {"name": "Pillar", "position": [0, 1, 0],
           "components": [{"type": "MeshShape", "size": [1, 2, 1], "nav": "obstacle"}]},
          {"name": "In", "position": [2, 0, 2]},
          {"name": "Good", "position": [-2, 0, -2], "components": [{"type": "ItemView", "_type": "Clean"}]},
          )" + objects + R"(
        ]}]})"),
                                   "fixture.json");
    return Game::Validation::NavigationCheck::Check(std::move(scene.roots), "fixture.json");
}

std::vector<std::string> CheckWithSpotAt(const std::string& position) {
    return CheckWith(R"({"name": "Spot", "position": )" + position +
                     R"(, "components": [{"type": "ItemView", "_type": "Clean"}]})");
}

TEST(NavigationCheckTest, SpotsOnTheFloorPassAndOthersAreNamed) {
    // Also shows that the base scene reports nothing by itself, which the exact counts below rely
    // on.
    EXPECT_TRUE(CheckWithSpotAt("[2, 0, -2]").empty());
    for (const char* off : {"[9, 0, 0]", "[0, 0, 0]"}) {  // outside the floor, inside the pillar
        const auto problems = CheckWithSpotAt(off);
        // Stops the test before problems[0] could index an empty vector.
        ASSERT_EQ(problems.size(), 1u) << off;
        EXPECT_EQ(problems[0],
                  "fixture.json: object 'Level/Spot': field 'position': lies off the walkable floor");
    }
}

// A staff member at home inside the pillar, or a cabin on the floor whose seat is in it.
std::string Staff(const std::string& view) {
    return R"({"name": "Staff", "components": [{"type": ")" + view +
           R"(", "_hudView": "./Hud", "_itemBuyUpdateView": "./Hud", "_unitView": "./Unit",
               "_config": {"Number": 1, "Area": 1, "Lvls": [{"Speed": 2}]}}],
             "children": [{"name": "Hud", "position": [2, 0, -2],
                           "components": [{"type": "EntityHudView"}, {"type": "ItemView"}]},
                          {"name": "Unit", "position": [0.2, 0, 0]}]})";
}

TEST(NavigationCheckTest, CabinSeatsAndStaffHomesMustBeOnTheFloor) {
    // The seat's local x of 1 would be clear of the pillar; only adding the cabin's -1 puts it at
    // 0, inside. This case therefore depends on parent offsets being applied.
    const std::string cabin = R"({"name": "Cabin", "position": [-1, 0, 0],
        "components": [{"type": "ItemToiletCabineView", "_type": "DropInventory", "_targetInventory": "ToiletPaper",
                        "_available": "./Look", "_used": "./Look", "_customerPosition": "./Seat"}],
        "children": [{"name": "Look", "components": [{"type": "ConstructionItemView"}]},
                     {"name": "Seat", "position": [1, 0, 0]}]})";
    struct Case {
        std::string objects;
        std::string problem;
    };
    for (const Case& c : {Case{cabin, "object 'Level/Cabin/Seat': field '_customerPosition'"},
                          Case{Staff("CleanerView"), "object 'Level/Staff/Unit': field '_unitView'"},
                          Case{Staff("LoaderView"), "object 'Level/Staff/Unit': field '_unitView'"}}) {
        // Comparing the whole vector also fails on extra problems, such as one for the cabin
        // itself or the Hud.
        EXPECT_EQ(CheckWith(c.objects),
                  std::vector<std::string>{"fixture.json: " + c.problem + ": lies off the walkable floor"});
    }
}

}  // namespace
