#include <gtest/gtest.h>

#include "NavTestWorld.h"

namespace {

using NavTest::NavAgent;
using NavTest::NavWorld;

using NavAgentTest = NavWorld;

constexpr int kFps = 60;

TEST_F(NavAgentTest, WalksToItsDestinationAtItsSpeedAndArrives) {
    AddFloor("Floor", {0, 0, 0}, 12, 12);
    AddBlock("Crate", {0, 0, 0}, 2, 2);
    NavAgent& agent = AddAgent("Guest", {-4, 0, -4});
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    ASSERT_TRUE(agent.IsOnNavMesh());

    const glm::vec3 target(4, 0, 4);
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_FALSE(agent.HasArrived());
    EXPECT_GT(agent.RemainingDistance(), 11.0f);

    // Never faster than its speed: after one second it has covered at most 3 units.
    RunFrames(kFps);
    const glm::vec3 afterOne = agent.Owner().GetTransform().Position();
    EXPECT_LE(glm::length(afterOne - glm::vec3(-4, 0, -4)), 3.0f + 0.1f);
    EXPECT_GT(glm::length(agent.Velocity()), 2.5f);
    EXPECT_FLOAT_EQ(afterOne.y, 0.0f);
    // It faces where it walks.
    const glm::vec3 forward = agent.Owner().GetTransform().Forward();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(forward.x, forward.z)),
                       glm::normalize(glm::vec2(agent.Velocity().x, agent.Velocity().z))),
              0.9f);

    // Around the crate: about 11.6 units at 3 per second, with time to speed up and slow down.
    const int frames = RunUntil([&] { return agent.HasArrived(); }, 6 * kFps);
    ASSERT_GT(frames, 0);
    const glm::vec3 end = agent.Owner().GetTransform().Position();
    EXPECT_LE(glm::length(end - target), 0.05f);
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    RunFrames(10);
    EXPECT_LE(glm::length(agent.Owner().GetTransform().Position() - target), 0.05f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
}

TEST_F(NavAgentTest, DestinationOffTheMeshGoesToTheNearestReachablePointWithOneWarning) {
    AddFloor("Floor", {0, 0, 0}, 10, 10);
    AddBlock("Crate", {2, 0, 0}, 2, 2);
    AddFloor("Island", {0, 0, 20}, 4, 4);  // not joined to the floor
    struct Case {
        const char* what;
        glm::vec3 destination;
    } cases[] = {
        {"inside the crate", {2, 0, 0}},
        {"beyond the floor's edge", {-9, 0, 0}},
        {"on a floor that cannot be reached", {0, 0, 20}},
    };
    NavAgent& agent = AddAgent("Guest", {-2, 0, -3});
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Core::Log::ResetCounts();
        ASSERT_TRUE(agent.SetDestination(c.destination));
        const int frames = RunUntil([&] { return agent.HasArrived(); }, 10 * kFps);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(Engine::Core::Log::WarningCount(), 1);
        const glm::vec3 end = agent.Owner().GetTransform().Position();
        EXPECT_TRUE(Nav().IsOnMesh(end, 0.01f));
        EXPECT_LT(Horizontal(end, {0, 0, 0}), 6.0f);  // still on the first floor
        // As near to the asked point as the floor allows.
        glm::vec3 nearest;
        ASSERT_TRUE(Nav().ClosestPoint(c.destination, nearest));
        if (c.destination.z < 10.0f)
            EXPECT_LT(Horizontal(end, nearest), 0.1f);
        else
            EXPECT_NEAR(end.z, 5.0f - 0.3f, 0.15f);
        // Asking again for the same point walks nowhere and stays quiet.
        EXPECT_TRUE(agent.SetDestination(c.destination));
        RunFrames(5);
        EXPECT_EQ(Engine::Core::Log::WarningCount(), 1);
    }
}

TEST_F(NavAgentTest, WithoutAMeshTheAgentStays) {
    NavAgent& agent = AddAgent("Guest", {1, 0, 1});
    RunFrames(1);
    EXPECT_FALSE(agent.SetDestination({4, 0, 4}));
    RunFrames(30);
    EXPECT_EQ(agent.Owner().GetTransform().Position(), glm::vec3(1, 0, 1));
    EXPECT_FALSE(agent.HasArrived());
    // A directly moved character simply moves.
    agent.Move({0.5f, 0, 0});
    EXPECT_EQ(agent.Owner().GetTransform().Position(), glm::vec3(1.5f, 0, 1));
}

TEST_F(NavAgentTest, ADestinationWhereItStandsIsReachedAtOnce) {
    AddFloor("Floor", {0, 0, 0}, 10, 10);
    NavAgent& agent = AddAgent("Guest", {1, 0, 1});
    ASSERT_TRUE(Nav().Rebake());
    ASSERT_TRUE(agent.SetDestination({1.02f, 0, 1}));
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_EQ(agent.Owner().GetTransform().Position(), glm::vec3(1.02f, 0, 1));
}

TEST_F(NavAgentTest, TwoAgentsHeadOnInANarrowCorridorBothArrive) {
    // A corridor 1.2 wide and 10 long between two walls, with a hall at each end.
    AddFloor("Floor", {0, 0, 0}, 16, 8);
    AddBlock("WallNorth", {0, 0, 0.6f + 2.0f}, 10, 4);
    AddBlock("WallSouth", {0, 0, -0.6f - 2.0f}, 10, 4);
    NavAgent& east = AddAgent("Guest", {-6, 0, 0});
    NavAgent& west = AddAgent("Cleaner", {6, 0, 0});
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    ASSERT_TRUE(east.SetDestination({6, 0, 0}));
    ASSERT_TRUE(west.SetDestination({-6, 0, 0}));

    bool eastDone = false, westDone = false;
    float closest = 100.0f;
    // 12 units at 3 per second is 4 s; allow them the time to sidestep.
    const int frames = RunUntil(
        [&] {
            eastDone = eastDone || east.HasArrived();
            westDone = westDone || west.HasArrived();
            closest = std::min(closest, Horizontal(east.Owner().GetTransform().Position(),
                                                   west.Owner().GetTransform().Position()));
            return eastDone && westDone;
        },
        12 * kFps);
    EXPECT_GT(frames, 0) << "east arrived " << eastDone << ", west arrived " << westDone << " at "
                         << east.Owner().GetTransform().Position().x << ","
                         << east.Owner().GetTransform().Position().z << " and "
                         << west.Owner().GetTransform().Position().x << ","
                         << west.Owner().GetTransform().Position().z;
    EXPECT_LE(glm::length(east.Owner().GetTransform().Position() - glm::vec3(6, 0, 0)), 0.05f);
    EXPECT_LE(glm::length(west.Owner().GetTransform().Position() - glm::vec3(-6, 0, 0)), 0.05f);
    // They passed each other rather than through each other.
    EXPECT_GT(closest, 0.3f);
}

// A guest walking down a corridor steps around the player standing in it (a directly steered
// agent with no destination) instead of walking through it.
TEST_F(NavAgentTest, AGuestInACorridorStepsAroundAStandingPlayer) {
    AddFloor("Floor", {0, 0, 0}, 16, 8);
    AddBlock("WallNorth", {0, 0, 1.0f + 2.0f}, 10, 4);
    AddBlock("WallSouth", {0, 0, -1.0f - 2.0f}, 10, 4);
    NavAgent& player = AddAgent("Player", {0, 0, 0.1f});
    NavAgent& guest = AddAgent("Guest", {-6, 0, 0});
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    ASSERT_TRUE(guest.SetDestination({6, 0, 0}));
    float closest = 100.0f;
    const int frames = RunUntil(
        [&] {
            player.Move({0, 0, 0});  // the stick is idle: the player stands
            closest = std::min(closest, Horizontal(guest.Owner().GetTransform().Position(),
                                                   player.Owner().GetTransform().Position()));
            return guest.HasArrived();
        },
        10 * kFps);
    EXPECT_GT(frames, 0);
    EXPECT_GT(closest, player.radius + guest.radius * 0.6f) << "the guest walked through the player";
}

// The player walking at a character that stands (agent off, as in a queue) or walks is kept out
// of its body without being stopped: it slides past or veers round it. A character that is not
// solid (lying on a bed away from where it stands) or is hidden is no body.
TEST_F(NavAgentTest, ThePlayerIsKeptOutOfOtherCharactersAndWalksOnRoundThem) {
    AddFloor("Floor", {0, 0, 0}, 16, 8);
    struct Case {
        const char* what;
        float offset;  // of the player's line from the character's centre
        bool enabled, solid, active;
    } cases[] = {
        {"head-on into a standing guest", 0.0f, false, true, true},
        {"glancing a standing guest", 0.3f, false, true, true},
        {"head-on into a guest whose agent is on", 0.0f, true, true, true},
        {"a guest lying elsewhere", 0.0f, false, false, true},
        {"a hidden guest", 0.0f, false, true, false},
    };
    NavAgent& player = AddAgent("Player", {-3, 0, 0});
    NavAgent& guest = AddAgent("Guest", {0, 0, 0});
    const float reach = player.radius + guest.radius;
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guest.Owner().SetActive(true);
        guest.SetEnabled(true);
        guest.Warp({0, 0, 0});
        guest.SetEnabled(c.enabled);
        guest.solid = c.solid;
        guest.Owner().SetActive(c.active);
        player.Warp({-3, 0, c.offset});
        const bool body = c.solid && c.active;
        float closest = 100.0f;
        // 4 units a second for 2 s along +x.
        for (int i = 0; i < 2 * kFps; ++i) {
            player.Steer({4.0f / kFps, 0, 0});
            RunFrames(1);
            closest = std::min(closest, Horizontal(player.Owner().GetTransform().Position(),
                                                   guest.Owner().GetTransform().Position()));
        }
        const glm::vec3 end = player.Owner().GetTransform().Position();
        EXPECT_TRUE(Nav().IsOnMesh(end, 0.01f));
        if (body) {
            EXPECT_GT(closest, reach - 0.1f) << "walked into the guest";
            EXPECT_GT(end.x, 2.0f) << "stopped by the guest at " << end.x << "," << end.z;
        } else {
            EXPECT_LT(closest, 0.1f) << "kept out of what is no body";
            EXPECT_NEAR(end.x, 5.0f, 0.05f);
        }
    }
    // Standing inside a character (it walked into the player), the player is pushed out softly:
    // not at once, but within a quarter of a second.
    guest.Owner().SetActive(true);
    guest.solid = true;
    guest.SetEnabled(false);
    player.Warp({0.1f, 0, 0.05f});
    player.Steer({0, 0, 0});
    RunFrames(1);
    EXPECT_LT(Horizontal(player.Owner().GetTransform().Position(), {0, 0, 0}), reach - 0.1f);
    for (int i = 0; i < kFps / 4; ++i) {
        player.Steer({0, 0, 0});
        RunFrames(1);
    }
    EXPECT_GT(Horizontal(player.Owner().GetTransform().Position(), {0, 0, 0}), reach - 0.03f);
    // A character stepping exactly onto its spot (Move) is not held off by one standing there.
    player.Warp({-0.6f, 0, 0});
    player.Move({0.6f, 0, 0});
    EXPECT_LT(Horizontal(player.Owner().GetTransform().Position(), {0, 0, 0}), 0.01f);
}

// A queue of standing guests beside a wall, with a lane just the player's width between them: the
// player pushing along the queue and into it slides down the lane to its end, never through a
// guest nor into the wall. Straight at a gap between two guests it squeezes through, slowly.
TEST_F(NavAgentTest, ThePlayerPushingAlongAQueueSlidesDownItToTheEnd) {
    AddFloor("Floor", {0, 0, 0}, 16, 8);
    AddBlock("Wall", {0, 0, 0.9f + 1.0f}, 10, 2);  // its face at z = 0.9
    std::vector<NavAgent*> queue;
    for (int i = 0; i < 5; ++i) queue.push_back(&AddAgent("Guest" + std::to_string(i), {-2.0f + i, 0, 0}));
    NavAgent& player = AddAgent("Player", {-4, 0, 0.5f});
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    for (NavAgent* guest : queue) guest->SetEnabled(false);
    float closest = 100.0f;
    // Along the queue, and a little into it.
    const int frames = RunUntil(
        [&] {
            player.Steer(glm::vec3(4.0f, 0, -1.0f) / static_cast<float>(kFps));
            const glm::vec3 p = player.Owner().GetTransform().Position();
            for (NavAgent* guest : queue)
                closest = std::min(closest, Horizontal(p, guest->Owner().GetTransform().Position()));
            EXPECT_TRUE(Nav().IsOnMesh(p, 0.01f));
            return p.x > 3.0f;
        },
        4 * kFps);
    EXPECT_GT(frames, 0) << "stopped at " << player.Owner().GetTransform().Position().x;
    EXPECT_GT(closest, player.radius + queue[0]->radius - 0.1f);

    // From the open side, straight at the gap between two guests (narrower than the player): it
    // neither slips through at its walking pace nor is held there for good, but squeezes through.
    player.Warp({-0.5f, 0, -2});
    closest = 100.0f;
    const int through = RunUntil(
        [&] {
            player.Steer(glm::vec3(0, 0, 4.0f) / static_cast<float>(kFps));
            const glm::vec3 p = player.Owner().GetTransform().Position();
            for (NavAgent* guest : queue)
                closest = std::min(closest, Horizontal(p, guest->Owner().GetTransform().Position()));
            return p.z > 0.6f;
        },
        4 * kFps);
    const int walk = static_cast<int>(2.6f / 4.0f * kFps);
    EXPECT_GT(through, walk + kFps / 10) << "slipped through the queue at a walk";
    EXPECT_GT(through, 0) << "held in the gap at " << player.Owner().GetTransform().Position().z;
    EXPECT_GT(closest, player.radius + queue[0]->radius - 0.02f);
}

TEST_F(NavAgentTest, ACrowdCrossingARoomOfFurnitureArrivesAndIsNeverDrawnInsideIt) {
    // The crowd steps less often than frames are drawn; every frame, between steps too, each
    // character stands on the floor clear of the blocks, and every one of them gets there.
    AddFloor("Floor", {0, 0, 0}, 20, 12);
    for (int i = 0; i < 4; ++i)
        AddBlock("Bed" + std::to_string(i), {-6.0f + 4.0f * i, 0, (i % 2) ? 1.5f : -1.5f}, 1.5f, 3);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 12; ++i)
        agents.push_back(
            &AddAgent("Guest" + std::to_string(i), {(i % 2) ? 9.0f : -9.0f, 0, -5.0f + i * 0.9f}));
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    for (std::size_t i = 0; i < agents.size(); ++i)
        ASSERT_TRUE(
            agents[i]->SetDestination({(i % 2) ? -9.0f : 9.0f, 0, 5.0f - static_cast<float>(i) * 0.9f}));
    int inside = 0;
    const int frames = RunUntil(
        [&] {
            bool all = true;
            for (NavAgent* agent : agents) {
                // Agents keep their radius from the blocks; a point inside one is off the mesh.
                inside += !Nav().IsOnMesh(agent->Owner().GetTransform().Position(), 0.05f);
                all = all && agent->HasArrived();
            }
            return all;
        },
        20 * kFps);
    EXPECT_GT(frames, 0) << "not every guest arrived";
    EXPECT_EQ(inside, 0);
}

TEST_F(NavAgentTest, MoveKeepsADirectlySteeredCharacterOnTheFloorAndSlidesAlongWalls) {
    AddFloor("Floor", {0, 0, 0}, 10, 10);
    AddBlock("Counter", {0, 0, 0}, 6, 0.4f);
    NavAgent& player = AddAgent("Player", {0, 0, -3});
    ASSERT_TRUE(Nav().Rebake());
    RunFrames(1);
    auto position = [&] { return player.Owner().GetTransform().Position(); };

    // Straight at the counter: it stops in front of it.
    for (int i = 0; i < 60; ++i) player.Move({0, 0, 0.1f});
    EXPECT_LT(position().z, -0.2f - 0.2f);
    EXPECT_GT(position().z, -0.2f - 0.45f);
    EXPECT_NEAR(position().x, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(position().y, 0.0f);
    // Pushing diagonally into it slides along it.
    const float zAtCounter = position().z;
    for (int i = 0; i < 20; ++i) player.Move({0.1f, 0, 0.1f});
    EXPECT_NEAR(position().x, 2.0f, 0.05f);
    EXPECT_NEAR(position().z, zAtCounter, 0.05f);
    // Writing the object's position into the counter is taken in at the next frame, over the floor too.
    player.Owner().GetTransform().SetPosition({2.2f, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(position().z, zAtCounter, 0.05f);
    EXPECT_NEAR(position().x, 2.2f, 0.05f);
    // And it does not walk off the floor's edge.
    for (int i = 0; i < 100; ++i) player.Move({0, 0, -0.1f});
    EXPECT_GT(position().z, -5.0f + 0.2f);
    EXPECT_TRUE(Nav().IsOnMesh(position(), 0.01f));
}

TEST_F(NavAgentTest, ADisabledAgentLeavesTheCrowdAndItsObjectAlone) {
    AddFloor("Floor", {0, 0, 0}, 10, 10);
    NavAgent& agent = AddAgent("Guest", {-4, 0, 0});
    ASSERT_TRUE(Nav().Rebake());
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    RunFrames(30);
    agent.SetEnabled(false);
    EXPECT_EQ(Nav().AgentCount(), 0u);
    EXPECT_FALSE(agent.HasDestination());
    // Put on the bed, off the floor: it stays there.
    agent.Owner().GetTransform().SetPosition({0, 0.5f, 8});
    RunFrames(30);
    EXPECT_EQ(agent.Owner().GetTransform().Position(), glm::vec3(0, 0.5f, 8));
    Engine::Core::Log::ResetCounts();
    EXPECT_FALSE(agent.SetDestination({4, 0, 0}));
    EXPECT_EQ(Engine::Core::Log::WarningCount(), 1);

    // Enabled again it stands on the floor nearest to where it was, with no destination.
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_TRUE(Nav().IsOnMesh(agent.Owner().GetTransform().Position(), 0.01f));
}

TEST_F(NavAgentTest, WarpStopsOnTheMeshAndARebakeKeepsAgentsWalking) {
    AddFloor("Floor", {0, 0, 0}, 10, 10);
    AddBlock("Crate", {0, 0, 0}, 2, 2);
    NavAgent& agent = AddAgent("Loader", {-4, 0, -4});
    ASSERT_TRUE(Nav().Rebake());
    ASSERT_TRUE(agent.SetDestination({4, 0, 4}));
    RunFrames(20);
    EXPECT_TRUE(agent.Warp({0, 0, 0}));
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_TRUE(Nav().IsOnMesh(agent.Owner().GetTransform().Position(), 0.01f));
    RunFrames(5);
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);

    ASSERT_TRUE(agent.SetDestination({4, 0, 4}));
    RunFrames(20);
    AddBlock("Barrel", {-4, 0, 4}, 1, 1);
    ASSERT_TRUE(Nav().Rebake());
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_GT(RunUntil([&] { return agent.HasArrived(); }, 6 * kFps), 0);
}

// Leaving a hotel for another: the old scene goes and the new one comes in the same frame, before
// the mesh is baked again.
TEST_F(NavAgentTest, AnAgentOfASceneThatReplacesAnotherStaysWhereItWasPlaced) {
    AddFloor("OldFloor", {0, 0, 0}, 8, 8);
    ASSERT_TRUE(Nav().Rebake());

    Engine::Scene::World& world = runtime_.GetWorld();
    world.RemoveScene(Level());
    Engine::Scene::Scene& next = world.CreateScene("Next", 100);
    auto& floor = next.AddRoot(std::make_unique<NavTest::GameObject>("NewFloor"));
    floor.GetTransform().SetPosition({14, -0.1f, 0});
    auto& shape = floor.AddComponent<Engine::Render::MeshShape>();
    shape.shape = NavTest::ShapeKind::Box;
    shape.nav = NavTest::NavRole::Walkable;
    shape.size = {8, 0.2f, 8};
    auto& unit = next.AddRoot(std::make_unique<NavTest::GameObject>("Loader"));
    unit.GetTransform().SetPosition({15, 0, 2});
    NavAgent& agent = unit.AddComponent<NavAgent>();
    EXPECT_EQ(unit.GetTransform().Position(), glm::vec3(15, 0, 2));

    RunFrames(2);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(Horizontal(unit.GetTransform().Position(), {15, 0, 2}), 0.05f);
    ASSERT_TRUE(agent.SetDestination({12, 0, -2}));
    EXPECT_GT(RunUntil([&] { return agent.HasArrived(); }, 4 * kFps), 0);
}

TEST_F(NavAgentTest, SpeedChangesTakeEffect) {
    AddFloor("Floor", {0, 0, 0}, 30, 4);
    NavAgent& agent = AddAgent("Cleaner", {-12, 0, 0});
    ASSERT_TRUE(Nav().Rebake());
    agent.SetSpeed(6.0f);
    ASSERT_TRUE(agent.SetDestination({12, 0, 0}));
    RunFrames(kFps);
    EXPECT_NEAR(glm::length(agent.Velocity()), 6.0f, 0.1f);
    agent.SetSpeed(1.0f);
    RunFrames(kFps / 2);
    EXPECT_NEAR(glm::length(agent.Velocity()), 1.0f, 0.1f);
}

}  // namespace
