// Navigation costs: baking a hotel floor, a path query, one crowd step of many walking agents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMeshBuilder.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Render/MeshShape.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace {

using Engine::Navigation::NavAgent;
using Engine::Navigation::NavigationSystem;
using Engine::Navigation::NavMeshBuilder;
using Engine::Render::MeshShape;
using Engine::Render::NavRole;
using Engine::Render::ShapeKind;
using Engine::Scene::GameObject;

// Builds one piece of the floor as a root object of its own. The scene takes ownership of the
// object, so everything after goes through the reference it hands back. Yaw is the only turn
// given, about the vertical axis, so each shape stays upright.
void AddShape(Engine::Scene::Scene& scene, ShapeKind kind, NavRole role, glm::vec3 position, glm::vec3 size,
              float yaw) {
    GameObject& object = scene.AddRoot(std::make_unique<GameObject>("Shape"));
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    auto& shape = object.AddComponent<MeshShape>();
    shape.shape = kind;
    shape.nav = role;
    shape.size = size;
}

// A square floor with furniture scattered over it: boxes and round tables, turned at random.
void BuildHotelFloor(Engine::Scene::Scene& scene, float side, int obstacles) {
    // A fixed seed gives a build the same floor on every run, so timings from two runs compare
    // like with like. Adding or reordering draws below changes the layout and with it the figures.
    std::mt19937 random(7);
    // Centres stay within 45% of the side. For a side of 40 that is -18 to 18, and the largest
    // box, 2.5 by 2.5 turned by 45 degrees, reaches about 1.77 further, to 19.77, still inside the
    // floor's edge at 20.
    std::uniform_real_distribution<float> place(-side * 0.45f, side * 0.45f), extent(0.5f, 2.5f),
        yaw(0.0f, 360.0f);
    AddShape(scene, ShapeKind::Box, NavRole::Walkable, {0, -0.1f, 0}, {side, 0.2f, side}, 0.0f);
    for (int i = 0; i < obstacles; ++i) {
        const ShapeKind kind = i % 3 == 0 ? ShapeKind::Cylinder : ShapeKind::Box;
        const float w = extent(random);
        // A cylinder reuses its width as depth to stay round, and so draws one number fewer than a
        // box.
        const float d = kind == ShapeKind::Cylinder ? w : extent(random);
        AddShape(scene, kind, NavRole::Obstacle, {place(random), 0.5f, place(random)}, {w, 1.0f, d},
                 yaw(random));
    }
}

// A runtime whose world holds the 40x40 hotel floor, baked, with characters put onto it.
struct BakedHotel {
    // Static because it runs in the initializer list before any member exists; that also quiets
    // the log before the runtime is constructed.
    static Engine::Runtime::Options QuietOptions() {
        Engine::Core::Log::SetQuiet(true);
        Engine::Runtime::Options options;
        options.assetsDir = std::filesystem::temp_directory_path();
        return options;
    }

    BakedHotel()
        : runtime(QuietOptions()),
          scene(runtime.GetWorld().CreateScene("Hotel", 1)),
          navigation(runtime.GetNavigation()) {
        BuildHotelFloor(scene, 40.0f, 50);
        // Baked only once all the shapes are in the scene. AddAgent asks this mesh for its spawn
        // points, so agents can be added only after this.
        navigation.Rebake();
    }

    // A character on the floor nearest to `at`.
    NavAgent& AddAgent(const char* name, glm::vec3 at) {
        GameObject& object = scene.AddRoot(std::make_unique<GameObject>(name));
        glm::vec3 spawn;
        navigation.ClosestPoint(at, spawn);
        object.GetTransform().SetPosition(spawn);
        return object.AddComponent<NavAgent>();
    }

    // Must stay declared first: members are initialized in declaration order, and the two
    // references below are taken from the runtime.
    Engine::Runtime runtime;
    Engine::Scene::Scene& scene;
    NavigationSystem& navigation;
};

// The shapes are gathered once, outside the loop, so the figure covers Build and the dropping of
// its mesh, not the walk over the scene.
void BakeFloor(benchmark::State& state, float side, int obstacles) {
    Engine::Core::Log::SetQuiet(true);
    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("Hotel", 1);
    BuildHotelFloor(scene, side, obstacles);
    NavMeshBuilder builder;
    builder.AddScene(scene);
    for (auto _ : state) {
        auto mesh = builder.Build();
        if (!mesh) state.SkipWithError("bake failed");
        benchmark::DoNotOptimize(mesh.get());
    }
}

void BM_Bake40x40With50Obstacles(benchmark::State& state) {
    BakeFloor(state, 40.0f, 50);
}
void BM_Bake60x60With100Obstacles(benchmark::State& state) {
    BakeFloor(state, 60.0f, 100);
}
BENCHMARK(BM_Bake40x40With50Obstacles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bake60x60With100Obstacles)->Unit(benchmark::kMillisecond);

void BM_FindPathAcrossTheFloor(benchmark::State& state) {
    Engine::Core::Log::SetQuiet(true);
    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("Hotel", 1);
    BuildHotelFloor(scene, 40.0f, 50);
    NavigationSystem navigation(world, nullptr);
    navigation.Rebake();
    std::vector<glm::vec3> corners;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-19.0f, 19.0f);
    // The trips are drawn ahead so that random numbers stay out of the timing. The loop cycles
    // through them: query 64 takes trip 0 again.
    std::vector<std::pair<glm::vec3, glm::vec3>> trips(64);
    for (auto& trip : trips) trip = {{place(random), 0, place(random)}, {place(random), 0, place(random)}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& trip = trips[i++ % trips.size()];
        benchmark::DoNotOptimize(navigation.FindPath(trip.first, trip.second, corners));
    }
}
BENCHMARK(BM_FindPathAcrossTheFloor)->Unit(benchmark::kMicrosecond);

void BM_CrowdStepWalkingAgents(benchmark::State& state) {
    BakedHotel hotel;
    NavigationSystem& navigation = hotel.navigation;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-19.0f, 19.0f);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        const glm::vec3 at{place(random), 0, place(random)};
        agents.push_back(&hotel.AddAgent("Guest", at));
    }
    auto sendAll = [&] {
        glm::vec3 target;
        for (NavAgent* agent : agents) {
            // An agent whose random point has no match on the mesh gets no new destination in this
            // round.
            if (navigation.ClosestPoint({place(random), 0, place(random)}, target))
                agent->SetDestination(target);
        }
    };
    sendAll();
    int frame = 0;
    for (auto _ : state) {
        navigation.Update(1.0f / 60.0f);
        // 240 steps of 1/60 s are four simulated seconds. New destinations keep the crowd walking,
        // and choosing them is left out of the timing.
        if (++frame % 240 == 0) {
            state.PauseTiming();
            sendAll();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CrowdStepWalkingAgents)->Arg(32)->Arg(128)->Arg(200)->Unit(benchmark::kMicrosecond);

// The player's step among N other characters, every other one standing with its agent off (a
// queue, staff at work): the frame's Steer, without the crowd step.
void BM_SteerAmongCharacters(benchmark::State& state) {
    BakedHotel hotel;
    std::mt19937 random(9);
    std::uniform_real_distribution<float> place(-6.0f, 6.0f);
    for (int i = 0; i < state.range(0); ++i) {
        const glm::vec3 at{place(random), 0, place(random)};
        NavAgent& guest = hotel.AddAgent("Guest", at);
        // Even indices are switched off, so 32 guests give 16 enabled and 16 disabled.
        if (i % 2 == 0) guest.SetEnabled(false);
    }
    NavAgent& player = hotel.AddAgent("Player", {0, 0, 0});
    hotel.navigation.Update(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth across the crowd.
        const float way = (frame++ / 120) % 2 == 0 ? 1.0f : -1.0f;
        // The direction flips every 120 passes: passes 0 to 119 ask for 4/60 along x each, 8 units
        // in all, and 120 to 239 ask for the same way back.
        player.Steer({way * 4.0f / 60.0f, 0, 0.02f * way});
    }
}
BENCHMARK(BM_SteerAmongCharacters)->Arg(32)->Arg(128)->Unit(benchmark::kNanosecond);

}  // namespace
