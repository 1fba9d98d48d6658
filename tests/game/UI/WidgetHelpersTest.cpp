/*
 * Runs the button squeeze, the scroll list and the endless pop animation inside a real runtime
 * with one canvas. Most tests call the handlers directly and tick the tween runner by hand, so
 * elapsed time is exact and the scale can be compared with the easing formula. Others go through
 * the event system or the frame loop to show that input and time arrive there as well. The fixture
 * builds the canvas, and each test adds its own widgets below it or uses the button of the derived
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "game/UI/ButtonAnimation.h"
#include "game/UI/PelkScaleAnim.h"
#include "game/UI/ScrollView.h"

namespace Game::UI {
namespace {

using Engine::Scene::GameObject;
using Engine::UI::RectTransform;

// A running world with one canvas whose units are screen pixels (540 x 960).
class WidgetHelpersTest : public ::testing::Test {
protected:
    // Must stay the first member: scene, canvas and tweens are references into it, and AddCanvas
    // already uses scene while the members are being initialised.
    Engine::Runtime runtime{Options()};
    Engine::Scene::Scene& scene = runtime.GetWorld().CreateScene("Screens", 0);
    GameObject& canvas = AddCanvas();
    Engine::Tween::TweenRunner& tweens = runtime.GetTweens();

    static Engine::Runtime::Options Options() {
        Engine::Runtime::Options options;
        options.assetsDir = BELLHOP_ASSETS_DIR;
        return options;
    }

    GameObject& AddCanvas() {
        auto object = std::make_unique<GameObject>("Canvas");
        object->AddComponent<RectTransform>();
        object->AddComponent<Engine::UI::Canvas>().SetReferenceResolution({0.0f, 0.0f});
        return scene.AddRoot(std::move(object));
    }

    // A widget of w x h at (x, y) from the parent's top-left corner.
    static GameObject& AddWidget(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        GameObject& object = parent.AddChild(std::make_unique<GameObject>(name));
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetSizeDelta(size);
        // With both anchors in one corner the position places the widget's middle, hence the half
        // size. The "Buy" button at (100, 100) of 200 x 80 gets (200, 140), the point pressed in
        // the event system test.
        rt.SetAnchoredPosition(at + size * 0.5f);
        return object;
    }

    // Reads x alone, so a test using it says nothing about the other axes.
    static float ScaleOf(const GameObject& object) { return object.GetTransform().LocalScale().x; }
};

class ButtonAnimationTest : public WidgetHelpersTest {
protected:
    // Base members are ready before these, so canvas can be used here. The timings the tests rely
    // on are 0.05 s for the press, down to 0.9, and 0.15 s for the release, back to 1.
    GameObject& buttonObject = AddWidget(canvas, "Buy", {100.0f, 100.0f}, {200.0f, 80.0f});
    Engine::UI::Button& button = buttonObject.AddComponent<Engine::UI::Button>();
    ButtonAnimation& animation = buttonObject.AddComponent<ButtonAnimation>();
    Engine::UI::PointerEventData event;
};

TEST_F(ButtonAnimationTest, PressSqueezesAndReleaseSpringsBackWithOvershoot) {
    animation.OnPointerDown(event);
    tweens.Tick(0.025f);
    EXPECT_NEAR(ScaleOf(buttonObject), 0.95f, 1e-4f);  // in-out-quad is half way at half time
    tweens.Tick(0.025f);
    EXPECT_NEAR(ScaleOf(buttonObject), 0.9f, 1e-5f);
    // A finished tween has to leave the runner, not stay there idle.
    EXPECT_EQ(tweens.CountFor(buttonObject), 0);

    animation.OnPointerUp(event);
    tweens.Tick(0.105f);
    // 0.105 s of 0.15 s is 0.7 of the way, and 0.1 is the distance from 0.9 back to 1. OutBack
    // passes 1 before it settles, so the widget is briefly larger than at rest; the next check
    // makes sure this moment shows it.
    const float expected = 0.9f + 0.1f * Engine::Tween::Easing::OutBack(0.7f, 1.0f);
    EXPECT_GT(expected, 1.0f);
    EXPECT_NEAR(ScaleOf(buttonObject), expected, 1e-4f);
    // 0.155 s in total, just past the end, where the scale must rest on 1 exactly and not run on.
    tweens.Tick(0.05f);
    EXPECT_NEAR(ScaleOf(buttonObject), 1.0f, 1e-5f);
}

TEST_F(ButtonAnimationTest, AReleaseDuringThePressTakesOverFromWhereTheWidgetIs) {
    animation._toScaleIn = 0.8f;
    animation.OnPointerDown(event);
    tweens.Tick(0.025f);
    animation.OnPointerUp(event);
    // One tween, not two: the release replaces the unfinished press. If both ran, they would write
    // the same scale in turn.
    EXPECT_EQ(tweens.CountFor(buttonObject), 1);
    // The full release time counts from the release itself, however far the press had come.
    tweens.Tick(0.15f);
    EXPECT_NEAR(ScaleOf(buttonObject), 1.0f, 1e-5f);
    EXPECT_EQ(tweens.CountFor(buttonObject), 0);
}

TEST_F(ButtonAnimationTest, ANonInteractableButtonDoesNotMove) {
    button.SetInteractable(false);
    animation.OnPointerDown(event);
    animation.OnPointerUp(event);
    EXPECT_EQ(tweens.CountFor(buttonObject), 0);
    EXPECT_FLOAT_EQ(ScaleOf(buttonObject), 1.0f);
}

TEST_F(ButtonAnimationTest, AButtonThatStopsBeingInteractableUnderTheFingerStillSpringsBack) {
    animation.OnPointerDown(event);
    tweens.Tick(0.05f);
    button.SetInteractable(false);
    // The interactable check guards the start of a press only. If it also blocked this release,
    // the widget would stay at 0.9.
    animation.OnPointerUp(event);
    tweens.Tick(0.15f);
    EXPECT_NEAR(ScaleOf(buttonObject), 1.0f, 1e-5f);
}

TEST_F(ButtonAnimationTest, AWidgetHiddenWhilePressedComesBackAtRest) {
    animation.OnPointerDown(event);
    tweens.Tick(0.05f);
    buttonObject.SetActive(false);
    // No tick lies between hiding and this check, so the scale is reset at once and not by a
    // tween. The next check confirms that the runner holds nothing for the hidden object.
    EXPECT_FLOAT_EQ(ScaleOf(buttonObject), 1.0f);
    EXPECT_EQ(tweens.CountFor(buttonObject), 0);
}

TEST_F(ButtonAnimationTest, ThePointerReachesItThroughTheEventSystem) {
    buttonObject.AddComponent<Engine::UI::Image>();
    Engine::UI::EventSystem events(runtime.GetWorld());
    // The centre of the button in canvas units. Nothing calls the animation here, so the event
    // system has to find it from the position.
    events.PointerDown(0, {200.0f, 140.0f});
    tweens.Tick(0.05f);
    EXPECT_NEAR(ScaleOf(buttonObject), 0.9f, 1e-5f);
    events.PointerUp(0, {200.0f, 140.0f});
    tweens.Tick(0.15f);
    EXPECT_NEAR(ScaleOf(buttonObject), 1.0f, 1e-5f);
}

TEST_F(WidgetHelpersTest, WithoutAButtonOnlyAnAnimationThatIgnoresInteractabilityMoves) {
    // With no Button present, the dependent animation counts as not interactable and stays at 1,
    // while the independent one reaches 0.9 after its 0.05 s.
    for (const bool depends : {true, false}) {
        GameObject& object = AddWidget(canvas, "Badge", {0.0f, 0.0f}, {50.0f, 50.0f});
        auto& animation = object.AddComponent<ButtonAnimation>();
        animation._depensOnInteactability = depends;
        animation.OnPointerDown({});
        tweens.Tick(0.05f);
        EXPECT_NEAR(ScaleOf(object), depends ? 1.0f : 0.9f, 1e-5f) << "depends " << depends;
    }
    // No rectangle: nothing to squeeze.
    GameObject& bare = canvas.AddChild(std::make_unique<GameObject>("Bare"));
    auto& animation = bare.AddComponent<ButtonAnimation>();
    // Turned off so that the missing rectangle is the only thing left to stop the tween.
    animation._depensOnInteactability = false;
    animation.OnPointerDown({});
    EXPECT_EQ(tweens.CountFor(bare), 0);
}

TEST_F(WidgetHelpersTest, ContainerSizeFitsTheRowsOfCells) {
    GameObject& viewport = AddWidget(canvas, "List", {0.0f, 0.0f}, {400.0f, 600.0f});
    auto& view = viewport.AddComponent<ScrollView>();
    GameObject& content = AddWidget(viewport, "Content", {0.0f, 0.0f}, {400.0f, 10.0f});
    auto& grid = content.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize({100.0f, 50.0f});
    grid.SetSpacing({10.0f, 20.0f});
    grid.SetPadding(3.0f, 4.0f, 5.0f, 7.0f);
    // Three cells to a row, and a started row counts in full, so 7 cells take 3 rows: 150 + 5 + 40
    // + 7 = 202.
    grid.SetConstraintCount(3);
    view._content = content.GetComponent<RectTransform>();
    view._layoutGroup = &grid;

    // cells -> rows: 0 -> 0, 1 -> 1, 6 -> 2, 7 -> 3; height = 50 rows + 5 + 20 (rows - 1) + 7
    const struct {
        int cells;
        float height;
    } cases[] = {{0, -8.0f}, {1, 62.0f}, {6, 132.0f}, {7, 202.0f}};
    // Counts across the cases, since cells are added and not removed; the table must therefore
    // list its cell counts in rising order.
    int made = 0;
    for (const auto& c : cases) {
        while (made < c.cells) AddWidget(content, "Cell" + std::to_string(made++), {0, 0}, {1, 1});
        view.SetContainerSize();
        EXPECT_FLOAT_EQ(view.Content()->Size().y, c.height) << c.cells << " cells";
        // Only the height follows the cells; the width stays as the widget was made.
        EXPECT_FLOAT_EQ(view.Content()->Size().x, 400.0f);
    }
}

TEST_F(WidgetHelpersTest, ADragOnTheListRaisesOnScroll) {
    GameObject& viewport = AddWidget(canvas, "List", {0.0f, 0.0f}, {400.0f, 600.0f});
    viewport.AddComponent<Engine::UI::Image>();
    viewport.AddComponent<Engine::UI::ScrollRect>();
    auto& view = viewport.AddComponent<ScrollView>();
    int scrolls = 0;
    view.ON_SCROLL.Add([&scrolls] { ++scrolls; });

    Engine::UI::EventSystem events(runtime.GetWorld());
    events.PointerDown(0, {200.0f, 300.0f});
    events.PointerMove(0, {200.0f, 250.0f});
    events.PointerMove(0, {200.0f, 200.0f});
    events.PointerUp(0, {200.0f, 200.0f});
    // Two moves of 50 units within one press still count as a single scroll.
    EXPECT_EQ(scrolls, 1);
}

TEST_F(WidgetHelpersTest, PopAnimationSwellsAndShrinksWithoutEnd) {
    GameObject& badge = AddWidget(canvas, "Badge", {0.0f, 0.0f}, {50.0f, 50.0f});
    GameObject& other = AddWidget(canvas, "Other", {0.0f, 0.0f}, {50.0f, 50.0f});
    auto& own = badge.AddComponent<PelkScaleAnim>();
    auto& aimed = badge.AddComponent<PelkScaleAnim>();
    // The second animation sits on the badge but scales another widget. The target is set before
    // the starts run, because an animation without one takes its own object's rectangle there.
    aimed.targetUI = other.GetComponent<RectTransform>();
    aimed.popScale = 1.5f;
    // Does the start step without a frame, so the clock adds no time and the ticks below are the
    // only time that passes.
    runtime.GetWorld().RunPendingStarts();
    EXPECT_EQ(own.targetUI.Get(), badge.GetComponent<RectTransform>());

    tweens.Tick(0.25f);
    // A swell takes 0.5 s, so this is half way in time but further in scale: OutQuad(0.5) is 0.75,
    // which gives 1.15.
    EXPECT_NEAR(ScaleOf(badge), 1.0f + 0.2f * Engine::Tween::Easing::OutQuad(0.5f), 1e-4f);
    tweens.Tick(0.25f);
    EXPECT_NEAR(ScaleOf(badge), 1.2f, 1e-4f);
    EXPECT_NEAR(ScaleOf(other), 1.5f, 1e-4f);
    tweens.Tick(0.5f);
    EXPECT_NEAR(ScaleOf(badge), 1.0f, 1e-4f);
    // Brings the total to 11.5 s: eleven full cycles of 1 s and one swell, so the scale is at its
    // peak again. A single long tick has to carry over many turns.
    tweens.Tick(10.5f);
    EXPECT_NEAR(ScaleOf(badge), 1.2f, 1e-4f);
    // Still one tween after all those turns: the loop neither ends nor piles up new ones.
    EXPECT_EQ(tweens.CountFor(badge), 1);
}

// The frame loop advances the tweens by the clock: half a second of frames is one swell.
TEST_F(WidgetHelpersTest, TheFrameLoopRunsTheAnimation) {
    GameObject& badge = AddWidget(canvas, "Badge", {0.0f, 0.0f}, {50.0f, 50.0f});
    badge.AddComponent<PelkScaleAnim>();
    runtime.RunFrame();  // starts it; no time has passed yet
    EXPECT_FLOAT_EQ(ScaleOf(badge), 1.0f);
    // Thirty frames make the half second of one swell, so a frame counts as 1/60 s. The looser
    // tolerance below leaves room for the rounding of thirty added steps.
    for (int frame = 0; frame < 30; ++frame) runtime.RunFrame();
    EXPECT_NEAR(ScaleOf(badge), 1.2f, 1e-3f);
}

}  // namespace
}  // namespace Game::UI
