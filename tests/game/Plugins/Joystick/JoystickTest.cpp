/*
 * Drives a Joystick through the runtime's pointer input and checks the direction it reports, where
 * its base and handle sit, and which finger owns it. Build lays out the canvas, runs one frame and
 * returns the stick; pointer events sent through Input then take effect at once, with no further
 * frame. BeginDrag gets a finger past the drag threshold and returns the point from which the
 * expected offsets are measured. Positions have y pointing down while Vertical is positive
 * upwards, so the sign flips between the two. The expected numbers rest on a radius of 60 canvas
 * units, half the width of the base.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace {

namespace fs = std::filesystem;
using Engine::Scene::GameObject;
using Engine::UI::RectTransform;
using Game::Controls::Joystick;

// The parent owns the new object, so the returned reference is good only while the parent keeps
// that child.
GameObject& AddWidget(GameObject& parent, const std::string& name, glm::vec2 size) {
    auto& object = parent.AddChild(std::make_unique<GameObject>(name));
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetSizeDelta(size);
    object.AddComponent<Engine::UI::Image>();
    return object;
}

// A screen canvas whose whole area is the stick's touch area, with a base and a handle inside the base.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run side by side from sharing a folder,
        // which one of them would delete under the other. The folder can stay empty because the
        // tests build their objects in code.
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("bellhop-joystick-" + std::to_string(rd()));
        fs::create_directories(root_);
        Engine::Runtime::Options options;
        options.assetsDir = root_;
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        // The runtime goes first, so its assets folder is not deleted while it is still running.
        runtime_.reset();
        fs::remove_all(root_);
    }

    // With a reference resolution of zero canvas units are screen pixels.
    Joystick& Build(glm::vec2 referenceResolution = {0.0f, 0.0f}) {
        // The tree is assembled outside any scene and handed over complete, so the stick has its
        // graphics and its listener before its first frame.
        auto canvas = std::make_unique<GameObject>("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>().SetReferenceResolution(referenceResolution);
        auto& area = canvas->AddChild(std::make_unique<GameObject>("TouchArea"));
        auto& areaRect = area.AddComponent<RectTransform>();
        // Anchors on opposite corners with a zero size delta stretch the area over its parent, so
        // the presses in these tests land on it wherever they fall on the screen.
        areaRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        areaRect.SetSizeDelta({0.0f, 0.0f});
        area.AddComponent<Engine::UI::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        background_ = &AddWidget(area, "Background", {120.0f, 120.0f});
        handle_ = &AddWidget(*background_, "Handle", {40.0f, 40.0f});
        auto& joystick = area.AddComponent<Joystick>();
        joystick._background = background_;
        joystick._handle = handle_;
        // The count belongs to the fixture and not to the stick, so a test that calls Build more
        // than once has to reset it between rounds.
        joystick.ON_FIRST_TOUCH.Add([this] { ++presses_; });
        auto& scene = runtime_->GetWorld().CreateScene("Screens", 0);
        scene.AddRoot(std::move(canvas));
        runtime_->RunFrame();
        return joystick;
    }

    Engine::UI::EventSystem& Input() { return runtime_->GetInput(); }

    // Presses and moves past the drag threshold; the base lands where the drag began.
    glm::vec2 BeginDrag(int pointer, glm::vec2 at) {
        Input().PointerDown(pointer, at);
        // The drag starts at the end of this step, not at the press. A press at (200, 400) puts
        // the base at (212, 400), and a further 30 pixels to the right then give a Horizontal of
        // 30 / 60 = 0.5.
        const glm::vec2 start = at + glm::vec2(12.0f, 0.0f);
        Input().PointerMove(pointer, start);
        return start;
    }

    static glm::vec2 Pivot(GameObject* object) {
        return object->GetComponent<RectTransform>()->PivotPosition();
    }
    // Measured in canvas units with y down, which equal screen pixels only under the zero
    // reference resolution.
    glm::vec2 HandleOffset() const { return Pivot(handle_) - Pivot(background_); }
    // False as soon as one of the two is inactive, so a test that needs both hidden has to look at
    // each by itself.
    bool GraphicsShown() const { return background_->ActiveSelf() && handle_->ActiveSelf(); }

    fs::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    // Not owned: both point into the tree of the latest Build and must not be used once its scene
    // is removed.
    GameObject* background_ = nullptr;
    GameObject* handle_ = nullptr;
    int presses_ = 0;
};

TEST_F(JoystickTest, HandleOffsetIsCutToTheRadius) {
    struct Case {
        glm::vec2 move;  // screen pixels, y down
        float horizontal, vertical;
        glm::vec2 handle;
    };
    // The expected direction is the move cut to a length of 60, divided by 60, with y negated. The
    // move (60, -60) is 84.85 long, so it shrinks to (42.4264, -42.4264) and gives 0.70711 on both
    // axes. The move (0, 45) lies inside the radius, stays as it is and gives a Vertical of -0.75.
    const Case cases[] = {
        {{30.0f, 0.0f}, 0.5f, 0.0f, {30.0f, 0.0f}},
        {{0.0f, -120.0f}, 0.0f, 1.0f, {0.0f, -60.0f}},
        {{0.0f, 45.0f}, 0.0f, -0.75f, {0.0f, 45.0f}},
        {{60.0f, -60.0f}, 0.70711f, 0.70711f, {42.4264f, -42.4264f}},
        {{-300.0f, 0.0f}, -1.0f, 0.0f, {-60.0f, 0.0f}},
    };
    // One stick serves all the cases; the lift at the end of each round frees it for the next
    // press by the same pointer.
    Joystick& joystick = Build();
    for (const Case& c : cases) {
        const glm::vec2 start = BeginDrag(0, {200.0f, 400.0f});
        Input().PointerMove(0, start + c.move);
        ASSERT_TRUE(joystick.IsTouched());
        EXPECT_NEAR(joystick.Horizontal(), c.horizontal, 1e-4f) << c.move.x << "," << c.move.y;
        EXPECT_NEAR(joystick.Vertical(), c.vertical, 1e-4f) << c.move.x << "," << c.move.y;
        // Cutting each axis by itself would let the diagonal reach a length of 1.41; the small
        // slack is for float rounding.
        EXPECT_LE(glm::length(glm::vec2(joystick.Horizontal(), joystick.Vertical())), 1.0f + 1e-6f);
        EXPECT_NEAR(HandleOffset().x, c.handle.x, 1e-3f);
        EXPECT_NEAR(HandleOffset().y, c.handle.y, 1e-3f);
        // The base stays where the drag began.
        EXPECT_NEAR(Pivot(background_).x, start.x, 1e-3f);
        EXPECT_NEAR(Pivot(background_).y, start.y, 1e-3f);
        Input().PointerUp(0, start + c.move);
        EXPECT_FALSE(joystick.IsTouched());
    }
}

TEST_F(JoystickTest, RadiusIsInCanvasUnits) {
    // 540 px wide screen on a 270 unit wide canvas: two pixels per canvas unit.
    Joystick& joystick = Build({270.0f, 480.0f});
    const glm::vec2 start = BeginDrag(0, {200.0f, 400.0f});
    // Sixty pixels are 30 canvas units, half the radius.
    Input().PointerMove(0, start + glm::vec2(60.0f, 0.0f));
    EXPECT_NEAR(joystick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(HandleOffset().x, 30.0f, 1e-3f);
    // 240 pixels are 120 canvas units, twice the radius, so the handle stops at 60 and the
    // direction at full length.
    Input().PointerMove(0, start + glm::vec2(0.0f, 240.0f));
    EXPECT_NEAR(joystick.Vertical(), -1.0f, 1e-4f);
    EXPECT_NEAR(HandleOffset().y, 60.0f, 1e-3f);
}

TEST_F(JoystickTest, PressWithoutMovementOnlyRaisesFirstTouch) {
    Joystick& joystick = Build();
    EXPECT_FALSE(GraphicsShown());
    Input().PointerDown(0, {100.0f, 100.0f});
    EXPECT_EQ(presses_, 1);
    EXPECT_FALSE(joystick.IsTouched());
    EXPECT_FALSE(GraphicsShown());
    Input().PointerMove(0, {104.0f, 100.0f});  // inside the drag threshold
    EXPECT_FALSE(joystick.IsTouched());
    Input().PointerUp(0, {104.0f, 100.0f});
    // The second press raises the event again although the first never became a drag.
    Input().PointerDown(0, {100.0f, 100.0f});
    EXPECT_EQ(presses_, 2);
}

TEST_F(JoystickTest, OnlyTheFirstFingerSteers) {
    Joystick& joystick = Build();
    const glm::vec2 start = BeginDrag(0, {200.0f, 400.0f});
    Input().PointerMove(0, start + glm::vec2(30.0f, 0.0f));

    // A second finger is counted as a press but moves nothing.
    Input().PointerDown(1, {400.0f, 700.0f});
    EXPECT_EQ(presses_, 2);
    // This move alone covers about 141 pixels, far past the drag threshold, so the finger is
    // ignored for being second and not for holding still.
    Input().PointerMove(1, {300.0f, 800.0f});
    Input().PointerMove(1, {250.0f, 850.0f});
    EXPECT_NEAR(joystick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(joystick.Vertical(), 0.0f, 1e-4f);
    EXPECT_NEAR(Pivot(background_).x, start.x, 1e-3f);
    EXPECT_NEAR(joystick.TouchPosition().x, start.x + 30.0f, 1e-3f);

    // Lifting it keeps the first finger's drag.
    Input().PointerUp(1, {250.0f, 850.0f});
    EXPECT_TRUE(joystick.IsTouched());
    EXPECT_TRUE(GraphicsShown());
    // Minus 30 is up the screen, hence a positive Vertical.
    Input().PointerMove(0, start + glm::vec2(0.0f, -30.0f));
    EXPECT_NEAR(joystick.Horizontal(), 0.0f, 1e-4f);
    EXPECT_NEAR(joystick.Vertical(), 0.5f, 1e-4f);

    // Lifting the first ends it; the direction keeps its last value.
    Input().PointerUp(0, start + glm::vec2(0.0f, -30.0f));
    EXPECT_FALSE(joystick.IsTouched());
    EXPECT_FALSE(GraphicsShown());
    EXPECT_NEAR(joystick.Vertical(), 0.5f, 1e-4f);
}

TEST_F(JoystickTest, AFingerThatIsNotTheFirstCannotStartADrag) {
    Joystick& joystick = Build();
    Input().PointerDown(0, {100.0f, 100.0f});  // resting, never moves
    // Pointer 0 holds the stick from its press on, even without a drag, so this otherwise valid
    // drag by pointer 1 starts nothing.
    BeginDrag(1, {200.0f, 400.0f});
    Input().PointerMove(1, {260.0f, 400.0f});
    EXPECT_FALSE(joystick.IsTouched());
    EXPECT_FALSE(GraphicsShown());
}

TEST_F(JoystickTest, DisablingMidDragReleasesIt) {
    for (const bool throughComponentFlag : {false, true}) {
        Joystick& joystick = Build();
        const glm::vec2 start = BeginDrag(0, {200.0f, 400.0f});
        Input().PointerMove(0, start + glm::vec2(30.0f, 0.0f));
        ASSERT_TRUE(joystick.IsTouched());
        if (throughComponentFlag) {
            // The cast calls SetEnabled as the base class declares it, the way code that knows
            // only components would. It has to release the drag just as the call on Joystick does.
            static_cast<Engine::Scene::Component&>(joystick).SetEnabled(false);
        } else {
            joystick.SetEnabled(false);
        }
        EXPECT_FALSE(joystick.IsTouched());
        EXPECT_FALSE(GraphicsShown());
        // A disabled stick takes no input.
        Input().PointerMove(0, start + glm::vec2(50.0f, 0.0f));
        Input().PointerDown(1, {300.0f, 300.0f});
        EXPECT_FALSE(joystick.IsTouched());
        // Releasing does not zero the direction: it still holds the 0.5 from before the stick was
        // disabled.
        EXPECT_NEAR(joystick.Horizontal(), 0.5f, 1e-4f);
        EXPECT_EQ(presses_, 1);
        // Both pointers are lifted before the scene goes, because the next round presses with the
        // same ids. The scene is removed so that the next Build does not add a second canvas
        // beside this one.
        Input().PointerUp(0, start);
        Input().PointerUp(1, {300.0f, 300.0f});
        runtime_->GetWorld().RemoveScene(*runtime_->GetWorld().Scenes().back());
        presses_ = 0;
    }
}

TEST_F(JoystickTest, HiddenGraphicsStillSteer) {
    Joystick& joystick = Build();
    joystick.JoystickVisibility(false);
    const glm::vec2 start = BeginDrag(0, {200.0f, 400.0f});
    Input().PointerMove(0, start + glm::vec2(-30.0f, 0.0f));
    EXPECT_TRUE(joystick.IsTouched());
    EXPECT_NEAR(joystick.Horizontal(), -0.5f, 1e-4f);
    // Checked one by one, since GraphicsShown would also be false with only one of them hidden.
    EXPECT_FALSE(background_->ActiveSelf());
    EXPECT_FALSE(handle_->ActiveSelf());
    Input().PointerUp(0, start);

    joystick.JoystickVisibility(true);
    BeginDrag(0, {200.0f, 400.0f});
    EXPECT_TRUE(GraphicsShown());
}

TEST_F(JoystickTest, KeyboardStickFeedsTheOutputsWhileNoFingerSteers) {
    Joystick& joystick = Build();
    // The input (1, 1) is 1.41 long and is cut to length 1, so keys held diagonally steer no
    // harder than a finger can.
    joystick.SetKeyboardStick(1.0f, 1.0f, true);
    EXPECT_TRUE(joystick.IsTouched());
    EXPECT_NEAR(joystick.Horizontal(), 0.70711f, 1e-4f);
    EXPECT_NEAR(joystick.Vertical(), 0.70711f, 1e-4f);
    EXPECT_FALSE(GraphicsShown());

    // A finger takes over.
    const glm::vec2 start = BeginDrag(0, {200.0f, 400.0f});
    Input().PointerMove(0, start + glm::vec2(30.0f, 0.0f));
    // Ignored while the finger drags: the next check still finds the finger's 0.5 and not -1.
    joystick.SetKeyboardStick(-1.0f, 0.0f, true);
    EXPECT_NEAR(joystick.Horizontal(), 0.5f, 1e-4f);
    Input().PointerUp(0, start);

    // After the lift the keyboard drives the outputs again. Its y already points up, so -1 arrives
    // as -1 with no flip.
    joystick.SetKeyboardStick(0.0f, -1.0f, true);
    EXPECT_NEAR(joystick.Vertical(), -1.0f, 1e-4f);
    joystick.SetKeyboardStick(0.0f, 0.0f, false);
    EXPECT_FALSE(joystick.IsTouched());

    joystick.SetKeyboardStick(1.0f, 0.0f, true);
    joystick.SetEnabled(false);
    EXPECT_FALSE(joystick.IsTouched());
    // A disabled stick refuses new keyboard input too, not just the input held when it was
    // switched off.
    joystick.SetKeyboardStick(1.0f, 0.0f, true);
    EXPECT_FALSE(joystick.IsTouched());
}

}  // namespace
