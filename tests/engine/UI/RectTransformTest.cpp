#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/ScaleToFitParent.h"
#include "engine/UI/RectTransform.h"

namespace {

using Engine::UI::AspectRatioFitter;
using Engine::UI::RectTransform;
using Engine::UI::UIRect;
using UiTest::UiTestScene;

// Compares field by field with a tolerance of a few float steps, so a failure names the edge that
// is off. The checks are non-fatal: one call can report several wrong fields.
void ExpectRect(const UIRect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST(RectTransformTest, CanvasScalesFromReferenceResolution) {
    UiTestScene ui;
    ui.canvas.SetReferenceResolution({1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(ui.canvas.ScaleFactor(), 0.5f);  // headless 540x960
    ExpectRect(UiTestScene::Rt(ui.canvasObject).Rect(), 0, 0, 1080, 1920);
    // A landscape screen matched on width: a wide, short canvas.
    ui.canvas.SetScreenSize({1920.0f, 1080.0f});
    // Matched on width, the height has no say in the scale: 1920 / 1080 is about 1.78, which
    // leaves a canvas 1080 / 1.78 = 607.5 units high.
    EXPECT_FLOAT_EQ(ui.canvas.ScaleFactor(), 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(ui.canvas.Size().y, 1080.0f / (1920.0f / 1080.0f));
    ui.canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(ui.canvas.ScaleFactor(), 1080.0f / 1920.0f);
    // Matching on height makes the scale 1080 / 1920 = 0.5625. Screen points are divided by it, so
    // 540 becomes 960, the middle of the 1920-unit canvas.
    EXPECT_FLOAT_EQ(ui.canvas.ScreenToCanvas({960.0f, 540.0f}).y, 960.0f);
}

TEST(RectTransformTest, AnchorsPivotAndParentPlaceTheRectangle) {
    UiTestScene ui;  // canvas 540x960
    auto& panel = UiTestScene::AddWidget(ui.canvasObject, "Panel", 40, 60, 400, 300);
    ExpectRect(UiTestScene::Rt(panel).Rect(), 40, 60, 400, 300);

    auto& child = panel.AddChild(std::make_unique<Engine::Scene::GameObject>("Child"));
    auto& rt = child.AddComponent<RectTransform>();
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UIRect expected;
    };
    // The panel spans x 40..440 and y 60..360. A rectangle's size is the anchor span plus
    // sizeDelta, and its pivot lands at the anchor point plus the position. For the corner case
    // the pivot is at (440 - 10, 360 - 20) = (430, 340), and taking off the full 100x50 gives
    // (330, 290).
    const Case cases[] = {
        // Centred point anchor, centred pivot.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {40 + 150, 60 + 125, 100, 50}},
        // Bottom-right corner anchor, pivot at the bottom-right: the child sits in the corner.
        {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {40 + 400 - 10 - 100, 60 + 300 - 20 - 50, 100, 50}},
        // Stretched over the whole parent with a 10-unit margin on each side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {50, 70, 380, 280}},
        // Stretched horizontally along the top, 40 high, pivot at the top.
        {{0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 5}, {0, 40}, {40, 65, 400, 40}},
    };
    // One child is reused for all the cases, so each pass sets all four properties and nothing
    // carries over from the case before.
    for (const auto& c : cases) {
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.position);
        rt.SetSizeDelta(c.sizeDelta);
        SCOPED_TRACE(testing::Message() << "anchorMin " << c.anchorMin.x << "," << c.anchorMin.y);
        EXPECT_EQ(rt.Rect(), c.expected);
    }

    // SetSize keeps the stretched anchors and moves the difference into sizeDelta.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSize({200, 100});
    // The anchors span the 400x300 panel, so a 200x100 size is stored as 200 - 400 and 100 - 300.
    EXPECT_EQ(rt.SizeDelta(), glm::vec2(-200, -200));
    EXPECT_EQ(rt.Size(), glm::vec2(200, 100));
    // Moving the parent moves the child.
    UiTestScene::Rt(panel).SetAnchoredPosition(UiTestScene::Rt(panel).AnchoredPosition() + glm::vec2(10, 0));
    // The pivot is still (0.5, 0) from the last case, so the child is centred across the moved
    // panel: 50 + 200 - 200 / 2 = 150.
    EXPECT_FLOAT_EQ(rt.Rect().x, 40 + 10 + 100);
}

TEST(RectTransformTest, ScaleShrinksTheDrawnRectangleAndTheHitArea) {
    UiTestScene ui;
    auto& button = UiTestScene::AddWidget(ui.canvasObject, "Button", 100, 100, 200, 100);
    auto& rt = UiTestScene::Rt(button);
    EXPECT_TRUE(rt.Contains({110, 110}));
    button.GetTransform().SetLocalScale(glm::vec3(0.5f));
    // Layout ignores the scale; drawing scales around the pivot (the centre, 200, 150).
    ExpectRect(rt.Rect(), 100, 100, 200, 100);
    ExpectRect(rt.DrawnRect(), 150, 125, 100, 50);
    // The hit area follows the drawn rectangle, now x 150..250 and y 125..175, so a point that hit
    // before scaling misses.
    EXPECT_FALSE(rt.Contains({110, 110}));
    EXPECT_TRUE(rt.Contains({160, 130}));

    // A child of a scaled parent shrinks toward the parent's pivot.
    auto& icon = UiTestScene::AddWidget(button, "Icon", 0, 0, 20, 20);
    ExpectRect(UiTestScene::Rt(icon).Rect(), 100, 100, 20, 20);
    // The icon's corner is 100 left of and 50 above the button's pivot (200, 150). Halving those
    // distances gives (150, 125), and the 20-unit sides become 10.
    ExpectRect(UiTestScene::Rt(icon).DrawnRect(), 150, 125, 10, 10);
}

TEST(RectTransformTest, SetPivotPositionMovesThePivotOntoACanvasPoint) {
    UiTestScene ui;
    auto& panel = UiTestScene::AddWidget(ui.canvasObject, "Panel", 40, 60, 400, 300);
    auto& handle = UiTestScene::AddWidget(panel, "Handle", 0, 0, 50, 50);
    UiTestScene::Rt(handle).SetPivotPosition({300, 200});
    EXPECT_EQ(UiTestScene::Rt(handle).PivotPosition(), glm::vec2(300, 200));
    // The handle is anchored to the panel's top-left corner at (40, 60), so the stored position is
    // the canvas point less that corner: (300 - 40, 200 - 60).
    EXPECT_EQ(UiTestScene::Rt(handle).AnchoredPosition(), glm::vec2(260, 140));
}

// The screen background keeps a 9:16 or 16:9 shape whatever the screen.
TEST(AspectRatioFitterTest, ModesOnPortraitAndLandscapeScreens) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        AspectRatioFitter::AspectMode mode;
        float ratio;
        glm::vec2 expectedSize;
    };
    using M = AspectRatioFitter::AspectMode;
    // The ratio is width over height. FitInParent takes the largest size that stays inside the
    // screen: 16:9 on 540x960 is limited by width, giving 540 x 303.75. EnvelopeParent takes the
    // smallest that covers it, so 1:1 on the same screen grows to 960x960.
    const Case cases[] = {
        {"portrait, height controls width", {540, 960}, M::HeightControlsWidth, 0.5625f, {540, 960}},
        {"tablet portrait, height controls width", {768, 1024}, M::HeightControlsWidth, 0.5625f, {576, 1024}},
        {"landscape, width controls height",
         {1024, 768},
         M::WidthControlsHeight,
         1.77777f,
         {1024, 1024 / 1.77777f}},
        {"portrait, fit 16:9 inside", {540, 960}, M::FitInParent, 16.0f / 9.0f, {540, 540 * 9.0f / 16.0f}},
        {"landscape, fit 9:16 inside", {1600, 900}, M::FitInParent, 9.0f / 16.0f, {900 * 9.0f / 16.0f, 900}},
        {"portrait, envelope 1:1", {540, 960}, M::EnvelopeParent, 1.0f, {960, 960}},
        {"landscape, envelope 1:1", {1600, 900}, M::EnvelopeParent, 1.0f, {1600, 1600}},
        {"none leaves the size", {1600, 900}, M::None, 1.0f, {1600, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        ui.canvas.SetScreenSize(c.screen);
        auto& bg = ui.canvasObject.AddChild(std::make_unique<Engine::Scene::GameObject>("HudBG"));
        auto& rt = bg.AddComponent<RectTransform>();
        // Stretched anchors with a zero delta start the widget at the full screen size, which is
        // the size the None case expects to keep.
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        auto& fitter = bg.AddComponent<AspectRatioFitter>();
        fitter.SetMode(c.mode);
        fitter.SetRatio(c.ratio);
        ui.canvas.Layout();
        EXPECT_NEAR(rt.Size().x, c.expectedSize.x, 0.01f);
        EXPECT_NEAR(rt.Size().y, c.expectedSize.y, 0.01f);
        if (c.mode == M::FitInParent || c.mode == M::EnvelopeParent) {
            // Centred on the screen.
            EXPECT_NEAR(rt.Rect().Center().x, c.screen.x / 2, 0.01f);
            EXPECT_NEAR(rt.Rect().Center().y, c.screen.y / 2, 0.01f);
        }
        // Laying out again changes nothing.
        const glm::vec2 size = rt.Size();
        ui.canvas.Layout();
        // Exact equality is meant here: a second pass that built on the first one's result could
        // grow or drift a little each time.
        EXPECT_EQ(rt.Size(), size);
    }
}

// A portrait card in a landscape window is shrunk evenly, margin kept, and its buttons are hit where
// they are drawn; where it fits it keeps its size.
TEST(ScaleToFitParentTest, ACardShrinksToFitItsParentAndNeverGrows) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        float expectedScale;
        float maxHeightShare = 1.0f;
    };
    const Case cases[] = {
        {"portrait: fits", {1080, 1920}, 1.0f},
        {"landscape: limited by the height", {1920, 1080}, (1080.0f - 60.0f) / 1480.0f},
        {"narrow: limited by the width", {600, 1920}, (600.0f - 60.0f) / 860.0f},
        {"held to a share of the height", {1080, 1920}, 0.5f * 1920.0f / 1480.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        ui.canvas.SetScreenSize(c.screen);
        auto& card = ui.canvasObject.AddChild(std::make_unique<Engine::Scene::GameObject>("Card"));
        auto& rt = card.AddComponent<RectTransform>();
        rt.SetSizeDelta({860, 1480});  // centred on the screen
        auto& fit = card.AddComponent<Engine::UI::ScaleToFitParent>();
        fit.SetMargin(30.0f);
        fit.SetMaxHeightShare(c.maxHeightShare);
        auto& button = UiTestScene::AddWidget(card, "Close", 330, 1380, 200, 100);
        ui.canvas.Layout();
        ui.canvas.Layout();  // again: the same scale, not a smaller one
        EXPECT_NEAR(rt.Scale().x, c.expectedScale, 1e-4f);
        EXPECT_NEAR(rt.Scale().y, c.expectedScale, 1e-4f);
        const auto drawn = UiTestScene::Rt(button).DrawnRect();
        EXPECT_GE(drawn.y, 0.0f);
        EXPECT_LE(drawn.y + drawn.height, c.screen.y);
        EXPECT_TRUE(UiTestScene::Rt(button).Contains(drawn.Center()));
    }
}

}  // namespace
