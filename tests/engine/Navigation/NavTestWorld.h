/*
 * Gives the navigation tests a running engine whose level is built from code, so a test can place
 * shapes, bake and step frames without scene files. AddFloor and AddBlock go through AddShape,
 * which puts a MeshShape with a navigation role on a new root object, while AddAgent puts a
 * NavAgent on one. Nothing here bakes: a test calls Rebake on Nav() after placing its shapes, then
 * lets RunFrames or RunUntil drive the runtime.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Render/MeshShape.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace NavTest {

using Engine::Navigation::NavAgent;
using Engine::Navigation::NavigationSystem;
using Engine::Render::MeshShape;
using Engine::Render::NavRole;
using Engine::Render::ShapeKind;
using Engine::Scene::GameObject;

// A runtime over an empty assets folder with one scene built in code: floors, obstacles and agents.
class NavWorld : public ::testing::Test {
protected:
    static std::filesystem::path TempFolder(const std::string& name) {
        // The process id keeps test programs that run side by side out of each other's folder.
        auto folder = std::filesystem::temp_directory_path() /
                      ("bellhop-nav-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    NavWorld() : assets_(TempFolder("assets")), runtime_(Options(assets_)) {
        Engine::Core::Log::SetQuiet(true);
    }
    ~NavWorld() override { std::filesystem::remove_all(assets_); }

    static Engine::Runtime::Options Options(const std::filesystem::path& assets) {
        Engine::Runtime::Options options;
        options.assetsDir = assets;
        return options;
    }

    NavigationSystem& Nav() { return runtime_.GetNavigation(); }
    Engine::Scene::Scene& Level() { return level_; }

    GameObject& AddShape(const std::string& name, ShapeKind kind, NavRole role, glm::vec3 position,
                         glm::vec3 size, float yawDegrees = 0.0f) {
        GameObject& object = level_.AddRoot(std::make_unique<GameObject>(name));
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
        auto& shape = object.AddComponent<MeshShape>();
        shape.shape = kind;
        shape.nav = role;
        shape.size = size;
        return object;
    }
    // A box floor whose top face is at height `top`.
    GameObject& AddFloor(const std::string& name, glm::vec3 centre, float sizeX, float sizeZ,
                         float top = 0.0f, float yawDegrees = 0.0f) {
        // The box is 0.2 thick and centred 0.1 under its top: with top = 1 the centre lies at 0.9
        // and the box spans 0.8 to 1.0. The y of `centre` is ignored.
        return AddShape(name, ShapeKind::Box, NavRole::Walkable, {centre.x, top - 0.1f, centre.z},
                        {sizeX, 0.2f, sizeZ}, yawDegrees);
    }
    // A box obstacle standing on the floor at y = 0.
    GameObject& AddBlock(const std::string& name, glm::vec3 centre, float sizeX, float sizeZ,
                         float yawDegrees = 0.0f) {
        // One unit high and centred at 0.5, so it spans y = 0 to 1 whatever y `centre` has.
        return AddShape(name, ShapeKind::Box, NavRole::Obstacle, {centre.x, 0.5f, centre.z},
                        {sizeX, 1.0f, sizeZ}, yawDegrees);
    }
    NavAgent& AddAgent(const std::string& name, glm::vec3 position) {
        GameObject& object = level_.AddRoot(std::make_unique<GameObject>(name));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavAgent>();
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) runtime_.RunFrame();
    }
    // Runs frames until the condition holds; answers the frames it took, or -1 after `limit`.
    template <class F>
    int RunUntil(F&& done, int limit) {
        // The condition is tested after each frame, so one that already holds still costs a frame
        // and answers 1. Zero is never returned, which lets callers check for success with `> 0`.
        for (int i = 1; i <= limit; ++i) {
            runtime_.RunFrame();
            if (done()) return i;
        }
        return -1;
    }

    static float Horizontal(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    std::filesystem::path assets_;
    Engine::Runtime runtime_;
    // Must stay below runtime_: members are initialised in declaration order, and this one asks
    // the runtime for its world.
    Engine::Scene::Scene& level_ = runtime_.GetWorld().CreateScene("Level", 99);
};

}  // namespace NavTest
