#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "NavTestWorld.h"
#include "engine/Navigation/NavMeshBuilder.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/SceneManager.h"

namespace {

using NavTest::GameObject;
using NavTest::NavRole;
using NavTest::NavWorld;
using NavTest::ShapeKind;

using NavigationSystemTest = NavWorld;

// Horizontal distance from a point to a rectangle centred on the origin (0 inside it).
float DistanceToRect(const glm::vec3& p, glm::vec2 half) {
    return glm::length(glm::max(glm::abs(glm::vec2(p.x, p.z)) - half, glm::vec2(0.0f)));
}

TEST_F(NavigationSystemTest, OnMeshOnlyOnTheFloorAndClearOfObstacles) {
    AddFloor("Floor", {0, 0, 0}, 10, 10);
    AddBlock("Crate", {0, 0, 0}, 2, 2);
    // A floor turned a quarter round runs along X, not along Z.
    AddFloor("Hall", {20, 0, 0}, 2, 10, 0.0f, 90.0f);
    AddShape("Rug", ShapeKind::Plane, NavRole::Walkable, {0, 0, 30}, {4, 0, 4});
    AddFloor("Stage", {0, 0, -20}, 4, 4, 1.0f);
    ASSERT_TRUE(Nav().Rebake());

    struct Case {
        glm::vec3 point;
        bool onMesh;
    } cases[] = {
        {{3, 0, 3}, true},      {{0, 0, 0}, false},     // inside the crate
        {{1.1f, 0, 0}, false},                          // beside it, closer than the agent radius
        {{1.6f, 0, 0}, true},   {{4.9f, 0, 0}, false},  // at the floor's edge
        {{3, 1.0f, 3}, false},                          // above the floor, beyond a step
        {{24, 0, 0}, true},                             // along the turned hall
        {{20, 0, 4}, false},    {{0, 0, 31}, true},     // the plane
        {{0, 1.0f, -20}, true},                         // on the raised stage
        {{0, 0, -20}, false},                           // below it
        {{50, 0, 50}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Nav().IsOnMesh(c.point, 0.1f), c.onMesh)
            << "(" << c.point.x << ", " << c.point.y << ", " << c.point.z << ")";
    }

    // Points handed out stand exactly on the floor, not a cell above or below it.
    glm::vec3 p;
    ASSERT_TRUE(Nav().ClosestPoint({0, 0.4f, 0}, p));
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_GE(std::max(std::abs(p.x), std::abs(p.z)), 1.0f + 0.2f);
    ASSERT_TRUE(Nav().ClosestPoint({0, 1.2f, -20}, p));
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    // Far off the floor: the nearest point of the whole mesh.
    ASSERT_TRUE(Nav().ClosestPoint({-30, 0, 0}, p));
    EXPECT_NEAR(p.x, -5.0f + 0.3f, 0.15f);
}

TEST_F(NavigationSystemTest, PathGoesAroundAnObstacle) {
    AddFloor("Floor", {0, 0, 0}, 12, 12);
    // A wall across the middle, turned slightly, with room to pass at both ends.
    AddBlock("Wall", {0.5f, 0, 0}, 7, 0.4f, 10.0f);
    ASSERT_TRUE(Nav().Rebake());

    std::vector<glm::vec3> corners;
    ASSERT_TRUE(Nav().FindPath({0, 0, -3}, {0, 0, 3}, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Horizontal(corners.front(), {0, 0, -3}), 0.01f);
    EXPECT_LT(Horizontal(corners.back(), {0, 0, 3}), 0.01f);
    // Every point of the path keeps clear of the wall's footprint (in the wall's own frame).
    const glm::quat toWall = glm::inverse(glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0)));
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::length(corners[i] - corners[i - 1]);
        for (int s = 0; s <= 20; ++s) {
            const glm::vec3 p = glm::mix(corners[i - 1], corners[i], s / 20.0f);
            const glm::vec3 local = toWall * (p - glm::vec3(0.5f, 0, 0));
            // The agent radius, less a cell of the baked outline.
            EXPECT_GE(DistanceToRect(local, {3.5f, 0.2f}), 0.15f)
                << "corner " << i << " step " << s << " at (" << p.x << ", " << p.z << ")";
            EXPECT_FLOAT_EQ(p.y, 0.0f);
        }
    }
    EXPECT_GT(length, 6.5f);

    // Buffers are reused: a second query answers the same corners.
    std::vector<glm::vec3> again;
    ASSERT_TRUE(Nav().FindPath({0, 0, -3}, {0, 0, 3}, again));
    EXPECT_EQ(again.size(), corners.size());

    // Through the wall the floor ends; beside it, it does not.
    glm::vec3 hit;
    EXPECT_TRUE(Nav().Raycast({0, 0, -3}, {0, 0, 3}, hit));
    EXPECT_LT(hit.z, -0.2f);
    EXPECT_GT(hit.z, -1.0f);
    EXPECT_FALSE(Nav().Raycast({-5, 0, -3}, {-5, 0, 3}, hit));
    EXPECT_LT(Horizontal(hit, {-5, 0, 3}), 0.01f);
}

TEST_F(NavigationSystemTest, NoFloorNoMeshAndQueriesAnswerFalse) {
    AddBlock("Crate", {0, 0, 0}, 1, 1);
    EXPECT_FALSE(Nav().Rebake());
    EXPECT_FALSE(Nav().HasMesh());
    std::vector<glm::vec3> corners{{1, 2, 3}};
    glm::vec3 p;
    EXPECT_FALSE(Nav().FindPath({0, 0, 0}, {1, 0, 1}, corners));
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(Nav().ClosestPoint({0, 0, 0}, p));
    EXPECT_FALSE(Nav().IsOnMesh({0, 0, 0}));
}

TEST_F(NavigationSystemTest, ObstaclesThatCoverTheFloorLeaveNothingAndKeepTheOldMesh) {
    GameObject& floor = AddFloor("Floor", {0, 0, 0}, 4, 4);
    ASSERT_TRUE(Nav().Rebake());
    AddBlock("Lid", {0, 0, 0}, 6, 6);
    Engine::Core::Log::ResetCounts();
    EXPECT_FALSE(Nav().Rebake());
    EXPECT_EQ(Engine::Core::Log::ErrorCount(), 1);
    EXPECT_TRUE(Nav().HasMesh());
    // Switching a floor off takes it out of the next bake.
    floor.SetActive(false);
    Nav().Rebake();
    EXPECT_FALSE(Nav().HasMesh());
}

// Bakes through the scene manager: floors load with their scene, other scenes leave the mesh
// alone, and unloading the floor's scene takes the mesh away.
TEST_F(NavigationSystemTest, BakesWhenAFloorSceneLoadsAndDropsItWhenItUnloads) {
    Engine::Render::MeshShape::Register(Engine::Scene::ComponentRegistry::Instance());
    auto write = [this](const std::string& file, const std::string& text) {
        std::filesystem::create_directories((assets_ / file).parent_path());
        std::ofstream(assets_ / file) << text;
    };
    write("build.json", R"({ "scenes": ["scenes/Entry.json", "scenes/Hotel.json", "scenes/Hud.json"] })");
    write("scenes/Entry.json", R"({ "name": "Entry", "objects": [] })");
    write("scenes/Hotel.json", R"({ "name": "Hotel", "objects": [
        { "name": "Floor", "position": [0, -0.1, 0],
          "components": [ { "type": "MeshShape", "shape": "box", "size": [8, 0.2, 8], "nav": "walkable" } ] },
        { "name": "Desk", "position": [0, 0.5, 0],
          "components": [ { "type": "MeshShape", "shape": "box", "size": [2, 1, 1], "nav": "obstacle" } ] } ] })");
    write("scenes/Hud.json", R"({ "name": "Hud", "objects": [
        { "name": "Panel", "components": [ { "type": "MeshShape", "shape": "plane", "size": [1, 0, 1] } ] } ] })");

    auto& scenes = runtime_.GetScenes();
    scenes.LoadBuildList();
    scenes.LoadSceneNow(0);
    EXPECT_FALSE(Nav().HasMesh());
    scenes.LoadSceneAdditive(1);
    RunFrames(2);
    ASSERT_TRUE(Nav().HasMesh());
    EXPECT_TRUE(Nav().IsOnMesh({3, 0, 3}));
    EXPECT_FALSE(Nav().IsOnMesh({0, 0, 0}));
    const int bakes = Nav().BakeCount();

    scenes.LoadSceneAdditive(2);
    RunFrames(2);
    EXPECT_EQ(Nav().BakeCount(), bakes);
    EXPECT_TRUE(Nav().HasMesh());

    scenes.UnloadSceneAsync(1);
    RunFrames(2);
    EXPECT_FALSE(Nav().HasMesh());
}

}  // namespace
