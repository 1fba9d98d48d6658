#include <gtest/gtest.h>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"

namespace {

using Engine::Render::Camera;
using Engine::Scene::GameObject;

struct CameraRig {
    Engine::Scene::World world;
    Engine::Scene::Scene& scene = world.CreateScene("View", 0);
    GameObject& parent = scene.AddRoot(std::make_unique<GameObject>("Rig"));
    GameObject& object = parent.AddChild(std::make_unique<GameObject>("Camera"));
    Camera& camera = object.AddComponent<Camera>();
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraTest, ScreenPointsAreMeasuredFromTheTopLeft) {
    CameraRig rig;
    rig.camera.fieldOfView = 90.0f;
    const glm::vec2 screen{100.0f, 100.0f};
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // With a 90 degree view and a square screen, a point as far aside as ahead lies on the edge.
    const Case cases[] = {
        {{0, 0, 10}, {50, 50, 10}},    // straight ahead: the centre, 10 units deep
        {{10, 0, 10}, {100, 50, 10}},  // +X is to the right
        {{-5, 0, 10}, {25, 50, 10}},  {{0, 10, 10}, {50, 0, 10}},  // +Y is at the top
        {{0, -5, 5}, {50, 100, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(rig.camera.WorldToScreenPoint(c.world, screen), c.screen);
    }
}

TEST(CameraTest, PortraitScreenKeepsTheVerticalView) {
    CameraRig rig;
    rig.camera.fieldOfView = 90.0f;
    // 540x960: the vertical half-angle is 45 degrees, the horizontal one narrower.
    ExpectNear(rig.camera.WorldToScreenPoint({0, 10, 10}, {540, 960}), {270, 0, 10});
    ExpectNear(rig.camera.WorldToScreenPoint({10 * 540.0f / 960.0f, 0, 10}, {540, 960}), {540, 480, 10});
}

TEST(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    CameraRig rig;
    EXPECT_LT(rig.camera.WorldToScreenPoint({0, 0, -3}, {540, 960}).z, 0.0f);
    EXPECT_NEAR(rig.camera.WorldToScreenPoint({0, 0, -3}, {540, 960}).z, -3.0f, 1e-4f);
}

TEST(CameraTest, UsesTheWorldPlacementOfItsObject) {
    CameraRig rig;
    rig.camera.fieldOfView = 90.0f;
    // The rig turns a quarter to the right and moves; the camera sits 2 units up inside it.
    rig.parent.GetTransform().SetLocalPosition({1, 0, 0});
    rig.parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    rig.object.GetTransform().SetLocalPosition({0, 2, 0});
    // Facing +X from (1, 2, 0): its right is -Z.
    ExpectNear(rig.camera.WorldToScreenPoint({6, 2, 0}, {100, 100}), {50, 50, 5});
    ExpectNear(rig.camera.WorldToScreenPoint({6, 2, -5}, {100, 100}), {100, 50, 5});
}

TEST(CameraTest, LookRotationAimsTheForwardAxis) {
    CameraRig rig;
    const glm::vec3 eye{0, 14, -10};
    rig.object.GetTransform().SetPosition(eye);
    rig.object.GetTransform().SetRotation(Camera::LookRotation(-eye));
    ExpectNear(rig.object.GetTransform().Forward(), glm::normalize(-eye));
    EXPECT_GT(rig.object.GetTransform().Up().y, 0.0f);
    ExpectNear(rig.camera.WorldToScreenPoint({0, 0, 0}, {540, 960}), {270, 480, glm::length(eye)});
    // Nearer points of the floor are lower on the screen.
    EXPECT_GT(rig.camera.WorldToScreenPoint({0, 0, -3}, {540, 960}).y, 480.0f);
}

TEST(CameraTest, LookingStraightDownStillGivesAFrame) {
    const glm::quat q = Camera::LookRotation({0, -1, 0});
    const glm::vec3 forward = q * glm::vec3(0, 0, 1);
    ExpectNear(forward, {0, -1, 0});
    EXPECT_FALSE(glm::any(glm::isnan(q * glm::vec3(1, 0, 0))));
}

}  // namespace
