/*
 * Runs a CameraController inside a real runtime, frame by frame, and checks how it follows, turns,
 * zooms and comes back from a look. The fixture builds a small level in code: Build creates the
 * runtime and its objects, RunSeconds moves time on in fixed frames, and CameraZ reads the zoom.
 * Targets, signs and zoom calls take effect over the frames that follow them, while SetPosition
 * and disabling act at once. The last test gets its rig from scene files instead of Build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Camera/CameraController.h"
#include "game/ComponentTypes.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace {

namespace fs = std::filesystem;
using Engine::Scene::GameObject;
using Game::Camera::CameraController;

constexpr float kCameraZ = -10.0f;

// A rig with its camera at local depth -10, and two things to look at.
class CameraControllerTest : public ::testing::Test {
protected:
    // A random number in the folder name keeps test runs that overlap out of each other's files.
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("bellhop-camera-" + std::to_string(rd()));
        fs::create_directories(root_);
    }
    // The runtime goes first, so that it no longer exists when its assets folder is deleted.
    void TearDown() override {
        runtime_.reset();
        fs::remove_all(root_);
    }

    // The returned reference points into the scene that the runtime owns. Another call replaces
    // the runtime and with it the rig, so a reference from an earlier call must not be used
    // afterwards; tests that loop take a new one on each pass.
    CameraController& Build(double frameSeconds = 1.0 / 60.0, glm::vec3 rigTilt = glm::vec3(0.0f)) {
        Engine::Runtime::Options options;
        options.assetsDir = root_;
        options.frameSeconds = frameSeconds;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        auto& scene = runtime_->GetWorld().CreateScene("Level", 0);

        auto rig = std::make_unique<GameObject>("Rig");
        rig->GetTransform().SetLocalEulerAngles(rigTilt);
        camera_ = &rig->AddChild(std::make_unique<GameObject>("Camera"));
        camera_->GetTransform().SetLocalPosition({0.0f, 3.0f, kCameraZ});
        auto& controller = rig->AddComponent<CameraController>();
        controller._camera = camera_;
        player_ = &scene.AddRoot(std::make_unique<GameObject>("Player"));
        entity_ = &scene.AddRoot(std::make_unique<GameObject>("Entity"));
        other_ = &scene.AddRoot(std::make_unique<GameObject>("Other"));
        entity_->GetTransform().SetPosition({20.0f, 0.0f, 20.0f});
        other_->GetTransform().SetPosition({-20.0f, 0.0f, 5.0f});
        // Only the ownership moves. The rig object stays at its address, so controller and camera_
        // remain valid.
        scene.AddRoot(std::move(rig));
        // The player is the first target, which makes it the one an automatic look returns to.
        controller.SetTarget(&player_->GetTransform());
        runtime_->RunFrame();  // starts; the first frame takes no time
        return controller;
    }

    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame. 1.9 s at 60 frames a second is 114 frames, and a
        // quotient a hair below 114 would lose a frame if it were just cut off.
        const int frames = static_cast<int>(seconds / runtime_->GetOptions().frameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) runtime_->RunFrame();
    }
    // The depth is local to the rig, so following a target does not disturb the zoom checks.
    float CameraZ() const { return camera_->GetTransform().LocalPosition().z; }

    fs::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    // These four point into the runtime's scene and own nothing. Build sets them anew; they stay
    // null in a test that does not call it, so CameraZ needs Build first.
    GameObject* camera_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* entity_ = nullptr;
    GameObject* other_ = nullptr;
};

// The distance left shrinks by five times the frame time. With 0.1 s frames the fraction is 0.5,
// so x goes from 0 to 50 and then to 75; at 0.2 s the fraction reaches 1 and the rig arrives in
// one frame.
TEST_F(CameraControllerTest, FollowStepIsAFractionOfTheFrameCappedAtTheWholeWay) {
    for (const double frame : {1.0 / 60.0, 0.1, 0.2, 0.5}) {
        CameraController& rig = Build(frame);
        EXPECT_EQ(rig.GetTransform().Position(), glm::vec3(0.0f));  // jumps to the origin when enabled
        player_->GetTransform().SetPosition({100.0f, 0.0f, -40.0f});
        runtime_->RunFrame();
        const float t = std::min(runtime_->FrameDeltaSeconds() * 5.0f, 1.0f);
        const glm::vec3 at = rig.GetTransform().Position();
        EXPECT_NEAR(at.x, 100.0f * t, 1e-3f) << frame;
        EXPECT_NEAR(at.z, -40.0f * t, 1e-3f) << frame;
        // For a 0.5 s step the uncapped fraction would be 2.5 and would throw the rig past the
        // target to 250.
        if (frame >= 0.2) {
            EXPECT_NEAR(at.x, 100.0f, 1e-4f) << frame;
        }

        runtime_->RunFrame();
        const float next = std::min(runtime_->FrameDeltaSeconds() * 5.0f, 1.0f);
        EXPECT_NEAR(rig.GetTransform().Position().x, at.x + (100.0f - at.x) * next, 1e-3f) << frame;
    }
}

// The sign multiplies a viewing angle of 35 degrees: 1 gives 35, -2 gives -70 and 0 turns back to
// the front.
TEST_F(CameraControllerTest, TurnsTowardTheSignedViewingAngle) {
    CameraController& rig = Build();
    EXPECT_EQ(rig.Sign(), 0);
    rig.SetSign(1);
    runtime_->RunFrame();
    const float t = runtime_->FrameDeltaSeconds() * 3.0f;
    // At 60 frames a second the fraction is 0.05, so the first frame turns the rig by 1.75
    // degrees.
    EXPECT_NEAR(rig.Yaw(), 35.0f * t, 1e-3f);
    RunSeconds(5.0);
    EXPECT_NEAR(rig.Yaw(), 35.0f, 1e-2f);

    rig.SetSign(-2);
    RunSeconds(6.0);
    // Yaw is reported as a positive angle, so -70 reads as 290.
    EXPECT_NEAR(rig.Yaw(), 360.0f - 70.0f, 1e-2f);
    rig.SetSign(0);
    RunSeconds(6.0);
    // Coming from 290, the yaw nears a full turn from below and may read 359.99 or 0. Taking the
    // shorter way to zero accepts both.
    const float yaw = rig.Yaw();
    EXPECT_NEAR(std::min(yaw, 360.0f - yaw), 0.0f, 1e-2f);
}

// The turn must change the y angle alone; a rotation rebuilt from the yaw only would flatten the
// 40 degrees around x.
TEST_F(CameraControllerTest, TurningKeepsTheRigTilt) {
    CameraController& rig = Build(1.0 / 60.0, {40.0f, 0.0f, 0.0f});
    rig.SetSign(1);
    RunSeconds(5.0);
    const glm::vec3 euler = rig.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.x, 40.0f, 1e-2f);
    EXPECT_NEAR(euler.y, 35.0f, 1e-2f);
}

TEST_F(CameraControllerTest, ZoomMovesTheCameraAlongItsDepthOverTheZoomTime) {
    CameraController& rig = Build();
    EXPECT_FLOAT_EQ(rig.ZInitialPosition(), kCameraZ);
    rig.ZoomIn(false);
    RunSeconds(0.5);
    EXPECT_GT(CameraZ(), kCameraZ);
    EXPECT_LT(CameraZ(), kCameraZ + 5.0f);
    // Together with the first half second this makes 63 frames, or 1.05 s, just past the zoom
    // time. The depth must then be exactly -5, not merely close to it.
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ + 5.0f);
    EXPECT_FLOAT_EQ(camera_->GetTransform().LocalPosition().y, 3.0f);
    RunSeconds(3.0);  // no automatic return
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ + 5.0f);

    rig.ZoomOut();
    RunSeconds(0.5);
    EXPECT_GT(CameraZ(), kCameraZ);
    // Zooming in again halfway takes over from where the camera is.
    const float halfway = CameraZ();
    rig.ZoomIn(false);
    runtime_->RunFrame();
    // One frame after the change of direction the camera must already be deeper in than halfway. A
    // zoom that restarted from the initial depth would fall behind that value.
    EXPECT_GT(CameraZ(), halfway);
    RunSeconds(1.05);
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ + 5.0f);
}

// The look ends somewhere between 1.9 s and 2.05 s. At that point the target switches back and the
// zoom out begins, which needs its own second to bring the camera to -10.
TEST_F(CameraControllerTest, AutomaticLookReturnsToThePreviousTargetAfterItsDuration) {
    CameraController& rig = Build();
    rig.SetTarget(&entity_->GetTransform());
    rig.ZoomIn(true);
    RunSeconds(1.9);
    EXPECT_EQ(rig._target, &entity_->GetTransform());
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ + 5.0f);
    RunSeconds(0.15);
    EXPECT_EQ(rig._target, &player_->GetTransform());
    EXPECT_FALSE(rig.IsAutoZoomOut());
    EXPECT_FLOAT_EQ(rig.ZoomTimer(), 0.0f);
    RunSeconds(1.05);
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ);
}

// The second ZoomIn comes while the automatic look is running. Four seconds after the start, well
// past the usual return, the rig still looks at the entity and is still zoomed in.
TEST_F(CameraControllerTest, ManualZoomInCancelsTheAutomaticReturn) {
    CameraController& rig = Build();
    rig.SetTarget(&entity_->GetTransform());
    rig.ZoomIn(true);
    RunSeconds(1.0);
    rig.ZoomIn(false);
    RunSeconds(3.0);
    EXPECT_EQ(rig._target, &entity_->GetTransform());
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ + 5.0f);
}

// Two things could go wrong here: the first look's clock could end the second one early, or the
// target of the first look could be taken as the one to return to. Looking at the same entity
// twice is tried too, since entity_ must not become its own previous target.
TEST_F(CameraControllerTest, ALookStartedDuringAnotherReturnsToTheTargetBeforeBoth) {
    for (const bool sameEntity : {false, true}) {
        CameraController& rig = Build();
        rig.SetTarget(&entity_->GetTransform());
        rig.ZoomIn(true);
        RunSeconds(1.5);
        GameObject* second = sameEntity ? entity_ : other_;
        rig.SetTarget(&second->GetTransform());
        rig.ZoomIn(true);
        // This is 3.4 s after the first look began, so a clock that had not been restarted would
        // have run out by now.
        RunSeconds(1.9);  // the second look lasts its whole time
        EXPECT_EQ(rig._target, &second->GetTransform()) << sameEntity;
        RunSeconds(0.15);
        EXPECT_EQ(rig._target, &player_->GetTransform()) << sameEntity;
    }
}

TEST_F(CameraControllerTest, DisablingEndsTheLookAndForgetsTheTargets) {
    CameraController& rig = Build();
    player_->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    RunSeconds(1.0);
    rig.SetTarget(&entity_->GetTransform());
    rig.ZoomIn(true);
    RunSeconds(0.5);
    // Disabling puts the depth back without a frame in between, although the zoom was halfway in.
    rig.SetEnabled(false);
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ);
    EXPECT_FALSE(rig.IsAutoZoomOut());
    EXPECT_EQ(rig._target, nullptr);
    EXPECT_EQ(rig._prevTarget, nullptr);
    const glm::vec3 stopped = rig.GetTransform().Position();
    RunSeconds(1.0);
    EXPECT_EQ(rig.GetTransform().Position(), stopped);
    EXPECT_FLOAT_EQ(CameraZ(), kCameraZ);

    // A target given while the rig is disabled survives enabling: the rig jumps to the origin
    // first and then follows the player to x = 10.
    rig.SetTarget(&player_->GetTransform());
    rig.SetEnabled(true);
    EXPECT_EQ(rig.GetTransform().Position(), glm::vec3(0.0f));
    RunSeconds(3.0);
    EXPECT_NEAR(rig.GetTransform().Position().x, 10.0f, 1e-3f);
}

TEST_F(CameraControllerTest, SetPositionMovesTheRigAtOnce) {
    CameraController& rig = Build();
    rig.SetPosition({3.0f, 4.0f, 5.0f});
    EXPECT_EQ(rig.GetTransform().Position(), glm::vec3(3.0f, 4.0f, 5.0f));
}

// The rig and the stick as a scene file gives them: the rig's depth is read once its camera is resolved.
TEST_F(CameraControllerTest, SceneFilesBuildTheRigAndTheStick) {
    // The loader finds components by their type names, so these must be registered before the
    // entry scene is loaded.
    Game::RegisterComponentTypes(Engine::Scene::ComponentRegistry::Instance());
    fs::create_directories(root_ / "scenes");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // runtime reads it.
    std::ofstream(root_ / "build.json") << R"({"scenes": ["scenes/Entry.json"]})";
    std::ofstream(root_ / "scenes" / "Entry.json") << R"({"objects": [
        {"name": "Rig", "components": [{"type": "CameraController", "_camera": "./Camera", "_zPositionDelta": 3,
                                        "_angleY": 20}],
         "children": [{"name": "Camera", "position": [0, 4, -8]}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
         "children": [{"name": "Stick", "components": [
                          {"type": "RectTransform"}, {"type": "Image"},
                          {"type": "Joystick", "_maxRadius": 80, "_background": "./Base",
                           "_handle": "./Base/Handle"}],
                       "children": [{"name": "Base", "components": [{"type": "RectTransform"}],
                                     "children": [{"name": "Handle",
                                                   "components": [{"type": "RectTransform"}]}]}]}]}]})";
    Engine::Runtime::Options options;
    options.assetsDir = root_;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    Engine::Scene::Scene& scene = runtime_->LoadEntryScene();
    runtime_->RunFrame();

    auto* rig = scene.Find("Rig")->GetComponent<CameraController>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->Camera(), scene.Find("Rig/Camera"));
    EXPECT_FLOAT_EQ(rig->ZInitialPosition(), -8.0f);
    EXPECT_FLOAT_EQ(rig->_zPositionDelta, 3.0f);
    EXPECT_FLOAT_EQ(rig->_angleY, 20.0f);

    auto* stick = scene.Find("Canvas/Stick")->GetComponent<Game::Controls::Joystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_FLOAT_EQ(stick->_maxRadius, 80.0f);
    EXPECT_EQ(stick->_handle.Get(), scene.Find("Canvas/Stick/Base/Handle"));
    EXPECT_FALSE(scene.Find("Canvas/Stick/Base")->ActiveSelf());  // hidden until a drag
}

}  // namespace
