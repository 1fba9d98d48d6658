/*
 * Tests how a wanted walking direction in the world becomes a finger drag on the joystick.
 * Steering turns the direction and the camera yaw into a stick value and then into a pixel offset,
 * and StickFinger plays that offset as touch input. The first tests check the maths alone; the
 * fixture then runs a real Runtime with a canvas and reads the result back from the Joystick. Both
 * compare the outcome with the yaw that WalkTarget computes, so the conversion is checked as a
 * round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "autoplay/ScreenButtons.h"
#include "autoplay/Steering.h"
#include "autoplay/StickFinger.h"
#include "game/Level/Player/States/PlayerWalkState.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace {

namespace fs = std::filesystem;
using Engine::Scene::GameObject;
using Engine::UI::RectTransform;
using Autoplay::Steering;
using Autoplay::StickFinger;
using Game::Controls::Joystick;
using Game::Level::Player::States::PlayerWalkState;

constexpr float kRadToDeg = 57.29578f;

// The yaw the player turns to for a stick value with the camera rig at `cameraYaw`, as its walk does.
float WalkTarget(float cameraYaw, float horizontal, float vertical) {
    // The horizontal part goes first into atan2, so the angle is measured from straight up towards
    // the right: stick (0, 1) gives 0 and (1, 0) gives 90 degrees. With the camera at 35, a stick
    // pushed right means a yaw of 125.
    return cameraYaw + std::atan2(horizontal, vertical) * kRadToDeg;
}

// -35 and 325 are the same heading written in two ways, so a result that depends on the range of
// the yaw would show up.
const float kCameraYaws[] = {0.0f, 35.0f, -35.0f, 90.0f, 180.0f, 325.0f};
// Lengths differ and the last direction has a height, because only the heading in the x-z plane
// may influence the stick.
const glm::vec3 kDirections[] = {{0, 0, 1},  {1, 0, 0}, {0, 0, -3},
                                 {-2, 0, 0}, {1, 0, 1}, {-0.3f, 0.5f, -2.0f}};

TEST(SteeringTest, TheStickWalksAlongTheWantedDirectionWhateverTheCameraYaw) {
    for (float camera : kCameraYaws) {
        for (const glm::vec3& direction : kDirections) {
            const glm::vec2 stick = Steering::StickFor(direction, camera);
            EXPECT_NEAR(glm::length(stick), 1.0f, 1e-5f);
            const float wanted = std::atan2(direction.x, direction.z) * kRadToDeg;
            // The yaws may differ by a full turn, so they are not compared directly. With the
            // camera at 325 and a wanted yaw of 90, the stick angle is 125 and the sum 450, which
            // is the same heading as 90.
            EXPECT_NEAR(PlayerWalkState::DeltaAngle(WalkTarget(camera, stick.x, stick.y), wanted), 0.0f,
                        1e-3f)
                << "camera " << camera << ", direction " << direction.x << "," << direction.z;
        }
    }
}

TEST(SteeringTest, UpOnTheStickIsAwayFromTheCameraAndTheDragGoesUpTheScreen) {
    // With the rig turned 90 degrees, walking along +X is straight up on the stick.
    const glm::vec2 stick = Steering::StickFor({1, 0, 0}, 90.0f);
    EXPECT_NEAR(stick.x, 0.0f, 1e-5f);
    EXPECT_NEAR(stick.y, 1.0f, 1e-5f);
    const glm::vec2 drag = Steering::DragOffset(stick, 50.0f);
    EXPECT_NEAR(drag.x, 0.0f, 1e-4f);
    EXPECT_NEAR(drag.y, -50.0f, 1e-4f) << "screen y grows downward";
    EXPECT_NEAR(Steering::DragOffset({1.0f, 0.0f}, 50.0f).x, 50.0f, 1e-4f);
}

TEST(SteeringTest, AngleBetweenIsUnsignedAndIgnoresLength) {
    EXPECT_NEAR(Steering::AngleBetween({0.0f, 1.0f}, {3.0f, 0.0f}), 90.0f, 1e-4f);
    EXPECT_NEAR(Steering::AngleBetween({3.0f, 0.0f}, {0.0f, 1.0f}), 90.0f, 1e-4f);
    // The exact angle is about 179.997 degrees because of the small y part, hence the wider
    // tolerance.
    EXPECT_NEAR(Steering::AngleBetween({1.0f, 0.0f}, {-2.0f, -0.0001f}), 180.0f, 1e-2f);
    EXPECT_NEAR(Steering::AngleBetween({1.0f, 1.0f}, {2.0f, 2.0f}), 0.0f, 1e-4f);
    // A zero vector has no direction. The result is defined as exactly 0, so a resting stick
    // cannot bring NaN into later comparisons.
    EXPECT_EQ(Steering::AngleBetween(glm::vec2(0.0f), {1.0f, 0.0f}), 0.0f);
}

// A screen canvas whose whole area is the stick's touch area, as on the gameplay screen.
class StickFingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test processes running at the same time from sharing, and
        // deleting, one another's directory.
        root_ = fs::temp_directory_path() / ("bellhop-finger-" + std::to_string(rd()));
        fs::create_directories(root_);
        Engine::Runtime::Options options;
        options.assetsDir = root_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        // The runtime was given this directory for its assets, so it is shut down before the
        // directory is removed.
        runtime_.reset();
        fs::remove_all(root_);
    }

    static GameObject& AddWidget(GameObject& parent, const std::string& name, glm::vec2 size) {
        auto& object = parent.AddChild(std::make_unique<GameObject>(name));
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        object.AddComponent<Engine::UI::Image>();
        return object;
    }

    // The default screen is 540x960; a reference resolution of 1080x1920 makes a pixel two canvas units.
    Joystick& Build(glm::vec2 referenceResolution) {
        // Builds the touch area with a background and a handle inside it and returns the joystick,
        // which the scene owns. The 120 unit background gives a radius of 60 units.
        auto canvas = std::make_unique<GameObject>("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>().SetReferenceResolution(referenceResolution);
        auto& area = canvas->AddChild(std::make_unique<GameObject>("TouchArea"));
        auto& rect = area.AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the area over the whole
        // canvas at either reference resolution.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        area.AddComponent<Engine::UI::Image>();
        auto& background = AddWidget(area, "Background", {120.0f, 120.0f});
        auto& joystick = area.AddComponent<Joystick>();
        joystick._background = &background;
        joystick._handle = &AddWidget(background, "Handle", {40.0f, 40.0f});
        // Taken before the move below hands the canvas to the scene. It does not own the canvas
        // and is no longer valid once that scene is removed.
        canvas_ = canvas.get();
        runtime_->GetWorld().CreateScene("Screens", 0).AddRoot(std::move(canvas));
        runtime_->RunFrame();
        return joystick;
    }

    Engine::UI::EventSystem& Input() { return runtime_->GetInput(); }

    fs::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    GameObject* canvas_ = nullptr;
};

TEST_F(StickFingerTest, TheFingersDragWalksAlongTheWantedDirectionRelativeToTheCamera) {
    for (const glm::vec2 reference : {glm::vec2(0.0f), glm::vec2(1080.0f, 1920.0f)}) {
        Joystick& joystick = Build(reference);
        const float radius = StickFinger::RadiusPixels(joystick);
        EXPECT_NEAR(radius, reference.x > 0.0f ? 30.0f : 60.0f, 1e-3f) << "60 canvas units";
        StickFinger finger;
        for (float camera : kCameraYaws) {
            for (const glm::vec3& direction : kDirections) {
                // 95 percent of the radius, 57 or 28.5 pixels, stays just inside the edge. A
                // longer drag could be cut to length 1 and hide a wrong scale.
                const glm::vec2 drag =
                    Steering::DragOffset(Steering::StickFor(direction, camera), radius * 0.95f);
                if (finger.IsDown()) {
                    finger.Move(Input(), drag);
                } else {
                    ASSERT_TRUE(finger.Press(Input(), joystick, drag));
                }
                ASSERT_TRUE(joystick.IsTouched());
                const glm::vec2 stick(joystick.Horizontal(), joystick.Vertical());
                EXPECT_NEAR(glm::length(stick), 0.95f, 1e-3f) << "within the radius, not cut";
                const float wanted = std::atan2(direction.x, direction.z) * kRadToDeg;
                EXPECT_NEAR(PlayerWalkState::DeltaAngle(WalkTarget(camera, stick.x, stick.y), wanted), 0.0f,
                            0.1f)
                    << "camera " << camera << ", direction " << direction.x << "," << direction.z;
            }
        }
        finger.Release(Input());
        EXPECT_FALSE(joystick.IsTouched());
        EXPECT_EQ(Input().TouchCount(), 0);
        EXPECT_EQ(finger.Presses(), 1u) << "one press, then drags";
        // The finger is new in each round, but the runtime is shared. The scene is removed so that
        // the first touch area does not lie under the second one.
        runtime_->GetWorld().RemoveScene(*runtime_->GetWorld().Scenes().back());
    }
}

TEST_F(StickFingerTest, TheFingerKeepsOffWidgetsOverTheStickAndGivesUpWhenAllIsCovered) {
    Joystick& joystick = Build(glm::vec2(0.0f));
    // A panel over the middle of the screen, where the finger would rest first.
    auto& panel = AddWidget(*canvas_, "Panel", {200.0f, 400.0f});
    // Anchored y grows down the screen here. On 540x960 the panel covers x from 170 to 370 and y
    // from 480 to 880, which is where the limit of 170 below comes from.
    panel.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 200.0f});
    StickFinger finger;
    ASSERT_TRUE(finger.Press(Input(), joystick, {0.0f, -20.0f}));
    EXPECT_TRUE(joystick.IsTouched());
    EXPECT_NEAR(joystick.Vertical(), 20.0f / 60.0f, 1e-4f);
    EXPECT_LT(joystick.TouchPosition().x, 170.0f) << "beside the panel";
    finger.Release(Input());

    panel.GetComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panel.GetComponent<RectTransform>()->SetSizeDelta({0.0f, 0.0f});
    panel.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    // With the panel stretched over the whole screen no free point is left. The failed press must
    // leave no touch behind, or the next press would start with a finger already down.
    EXPECT_FALSE(finger.Press(Input(), joystick, {0.0f, -20.0f}));
    EXPECT_FALSE(finger.IsDown());
    EXPECT_FALSE(joystick.IsTouched());
    EXPECT_EQ(Input().TouchCount(), 0);
}

TEST_F(StickFingerTest, ATapClicksTheButtonWhereItIsDrawn) {
    Joystick& joystick = Build(glm::vec2(1080.0f, 1920.0f));
    auto& object = AddWidget(*canvas_, "Close", {200.0f, 100.0f});
    object.GetComponent<RectTransform>()->SetAnchoredPosition({300.0f, -500.0f});
    int clicks = 0;
    object.AddComponent<Engine::UI::Button>().onClick.Add([&clicks] { ++clicks; });
    // The button was added after the frame that Build runs, so the layout is brought up to date
    // before its centre is read.
    Input().LayoutCanvases();
    glm::vec2 point;
    ASSERT_TRUE(Autoplay::ScreenButtons::ScreenCenter(object, point));
    EXPECT_NEAR(point.x, 270.0f + 150.0f, 1e-3f) << "canvas units are half pixels here";
    EXPECT_NEAR(point.y, 480.0f - 250.0f, 1e-3f);

    StickFinger finger;
    ASSERT_TRUE(finger.Press(Input(), joystick, {20.0f, 0.0f}));
    finger.Tap(Input(), point);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(joystick.IsTouched()) << "the finger leaves the stick to tap";
    EXPECT_EQ(Input().TouchCount(), 0);
    // One press for the stick and one for the tap, since the tap lifts the finger and sets it down
    // again.
    EXPECT_EQ(finger.Presses(), 2u);
}

}  // namespace
