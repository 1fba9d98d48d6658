/*
 * Checks how a transform's local position, Euler rotation and scale combine with its parent's into
 * world values, and that the world setters, Euler conversion and re-parenting reverse that
 * correctly. The fixture tests share one moved, turned and scaled parent with a child below it;
 * the Euler tests need no hierarchy. Expected vectors are worked by hand under a convention where
 * +Z is forward and a yaw of 90 turns it to +X.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"

namespace {

using Engine::Scene::GameObject;
using Engine::Scene::Transform;

constexpr float kEps = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Same rotation, whichever sign the quaternion has.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // Expects unit quaternions, whose dot product is the cosine of half the angle between them.
    // That curve is flat near 1, so kEps here lets through a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kEps);
}

class TransformTest : public ::testing::Test {
protected:
    // parent is a reference, so it has to be bound in the initializer list, which works only
    // because root is declared, and so built, before it.
    TransformTest() : parent(root.AddChild(std::make_unique<GameObject>("Parent"))) {
        child = &parent.AddChild(std::make_unique<GameObject>("Child"));
        parent.GetTransform().SetLocalPosition({1, 2, 3});
        parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
        parent.GetTransform().SetLocalScale({2, 2, 2});
    }
    GameObject root{"Root"};
    GameObject& parent;
    GameObject* child;
};

TEST_F(TransformTest, WorldPlacementGoesThroughARotatedAndScaledParent) {
    Transform& t = child->GetTransform();
    // The offset (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and lands at (1, 2, 3) + (0,
    // 0, -2) = (1, 2, 1).
    t.SetLocalPosition({1, 0, 0});
    t.SetLocalEulerAngles({0, 90, 0});
    // Yaw 90 turns +X into -Z; the parent doubles the offset.
    ExpectNear(t.Position(), {1, 2, 1});
    ExpectSameRotation(t.Rotation(), Transform::FromEuler({0, 180, 0}));
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.LossyScale(), {2, 2, 2});
    ExpectNear(glm::vec3(t.WorldMatrix() * glm::vec4(0, 0, 0, 1)), t.Position());
    ExpectNear(glm::vec3(t.WorldMatrix() * glm::vec4(0.5f, -1, 2, 1)), t.TransformPoint({0.5f, -1, 2}));
}

TEST_F(TransformTest, WorldSettersRoundTrip) {
    Transform& t = child->GetTransform();
    // A different scale on each axis shows up an inverse that divides before it unrotates. World
    // (0, 0, 0) is the offset (-1, -2, -3), unrotated (3, -2, -1), so local (1.5, -4, -0.25).
    parent.GetTransform().SetLocalScale({2, 0.5f, 4});
    for (const glm::vec3 p : {glm::vec3(0), glm::vec3(5, -3, 0.25f), glm::vec3(-10, 7, 100)}) {
        t.SetPosition(p);
        ExpectNear(t.Position(), p);
        ExpectNear(parent.GetTransform().InverseTransformPoint(parent.GetTransform().TransformPoint(p)), p);
    }
    const glm::quat wanted = Transform::FromEuler({10, 20, 30});
    t.SetRotation(wanted);
    ExpectSameRotation(t.Rotation(), wanted);
    t.SetEulerAngles({0, 45, 0});
    ExpectNear(t.EulerAngles(), {0, 45, 0});
    // World yaw 45 under a parent at 90 is -45 locally, reported as 315.
    ExpectNear(t.LocalEulerAngles(), {0, 315, 0});
}

TEST(TransformEulerTest, YawHalfTurnFacesBackward) {
    struct Case {
        glm::vec3 euler, forward, up;
    };
    // Positive pitch tips forward down to -Y, and positive roll takes up towards -X.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, Case{{0, 180, 0}, {0, 0, -1}, {0, 1, 0}},
                          Case{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}}, Case{{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
                          Case{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}}}) {
        GameObject object;
        object.GetTransform().SetLocalEulerAngles(c.euler);
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(object.GetTransform().Forward(), c.forward);
        ExpectNear(object.GetTransform().Up(), c.up);
    }
}

TEST(TransformEulerTest, ToEulerInvertsFromEuler) {
    // Z is applied first, then X, then Y: (pitch 90 then yaw 90) differs from the other order.
    ExpectNear(Transform::FromEuler({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    // Roll takes +X to +Y, which yaw leaves alone. Yaw first would give (0, 0, -1) instead.
    ExpectNear(Transform::FromEuler({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});

    // Each pitch here lies within 90 degrees of level (300 counts as -60), so the same three
    // angles must come back.
    for (const glm::vec3 v :
         {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(10, 200, 350), glm::vec3(300, 90, 15),
          glm::vec3(45, 0, 0), glm::vec3(0, 359, 0), glm::vec3(89, 10, 20)}) {
        SCOPED_TRACE(testing::Message() << v.x << "," << v.y << "," << v.z);
        ExpectNear(Transform::ToEuler(Transform::FromEuler(v)), v, 1e-2f);
    }
    // Outside the canonical range the angles change but the rotation does not.
    for (const glm::vec3 v : {glm::vec3(-30, -45, -60), glm::vec3(120, 10, 0), glm::vec3(90, 30, 0),
                              glm::vec3(270, 40, 0), glm::vec3(720, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << v.x << "," << v.y << "," << v.z);
        // Pitch 120 with yaw 10 equals pitch 60, yaw 190, roll 180, and at pitch 90 yaw and roll
        // turn about one axis. Only the rotations can be compared.
        const glm::vec3 e = Transform::ToEuler(Transform::FromEuler(v));
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        ExpectSameRotation(Transform::FromEuler(e), Transform::FromEuler(v));
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocal) {
    GameObject& other = root.AddChild(std::make_unique<GameObject>("Other"));
    other.GetTransform().SetLocalPosition({-4, 0, 2});
    other.GetTransform().SetLocalEulerAngles({30, 0, 10});
    other.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});

    Transform& t = child->GetTransform();
    t.SetLocalPosition({1, 1, 1});
    t.SetLocalEulerAngles({0, 30, 0});
    const glm::vec3 position = t.Position();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 scale = t.LossyScale();

    child->SetParent(&other, true);
    EXPECT_EQ(child->Parent(), &other);
    ExpectNear(t.Position(), position);
    ExpectSameRotation(t.Rotation(), rotation);
    // The world scale of 2 survives under a parent scaled by 0.5 because the local scale becomes
    // 4.
    ExpectNear(t.LossyScale(), scale);

    const glm::vec3 local = t.LocalPosition();
    // Without keeping the world placement, the local numbers stay and the object moves in the
    // world.
    child->SetParent(&parent, false);
    ExpectNear(t.LocalPosition(), local);
    ExpectNear(t.Position(), parent.GetTransform().TransformPoint(local));
}

}  // namespace
