#include <gtest/gtest.h>

#include "engine/Render/RenderScale.h"

namespace {

using Engine::Render::RenderScale;

constexpr float kBudget = 1000.0f / 60.0f;

// Frames of this much work, each beginning `period` after the one before; answers the changes.
int Feed(RenderScale& scale, float work, float period, int frames) {
    int changes = 0;
    for (int i = 0; i < frames; ++i) changes += scale.OnFrame(work, period, kBudget) ? 1 : 0;
    return changes;
}

RenderScale WarmedUp() {
    RenderScale scale;
    Feed(scale, 40.0f, 40.0f, RenderScale::kWarmUp);  // loading: slow, and not judged
    return scale;
}

// Frames that come too late for the display lower the scale one step per half second, down to the
// last step, while each step makes the work lighter; light frames bring it back up, not at once
// after a fall and one step at a time; frames in between keep it.
TEST(RenderScaleTest, LateFramesLowerItAndLightFramesRaiseItAgain) {
    RenderScale scale = WarmedUp();
    EXPECT_TRUE(scale.IsAutomatic());
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
    Feed(scale, 10.0f, kBudget, 600);  // on time, with little to spare
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);

    EXPECT_EQ(Feed(scale, 10.0f, 25.0f, RenderScale::kWindow), 1);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::kSteps[1]);
    for (float work : {9.0f, 8.0f, 7.0f, 6.0f, 5.0f}) Feed(scale, work, 25.0f, RenderScale::kWindow);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::kSteps.back());
    Feed(scale, 10.0f, kBudget, 1200);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::kSteps.back());

    // Long after the fall: up at once, then one step every few seconds.
    EXPECT_EQ(Feed(scale, 4.0f, kBudget, RenderScale::kWindow), 1);
    EXPECT_EQ(Feed(scale, 4.0f, kBudget, RenderScale::kSettle - RenderScale::kWindow), 0);
    EXPECT_EQ(Feed(scale, 4.0f, kBudget, RenderScale::kWindow), 1);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::kSteps[RenderScale::kSteps.size() - 3]);
    Feed(scale, 4.0f, kBudget, RenderScale::kSettle * 10);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);

    // Work that fills the frame lowers it too, though the frames still come on time; the next
    // try up waits longer.
    EXPECT_EQ(Feed(scale, 16.0f, kBudget, RenderScale::kWindow), 1);
    EXPECT_EQ(Feed(scale, 4.0f, kBudget, RenderScale::kSettleAfterFall - RenderScale::kWindow), 0);
    EXPECT_EQ(Feed(scale, 4.0f, kBudget, RenderScale::kWindow), 1);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

// The loading frames and a few slow frames among fast ones (a save) change nothing.
TEST(RenderScaleTest, LoadingAndSingleSlowFramesDoNotCount) {
    RenderScale scale;
    Feed(scale, 200.0f, 200.0f, RenderScale::kWarmUp);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
    for (int i = 0; i < 600; ++i) scale.OnFrame(i % 5 == 0 ? 40.0f : 8.0f, i % 5 == 0 ? 40.0f : kBudget, kBudget);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

// A fixed scale stays whatever the frames do, within its limits.
TEST(RenderScaleTest, AFixedScaleIgnoresTheFrames) {
    RenderScale scale;
    scale.SetFixed(0.8f);
    Feed(scale, 50.0f, 50.0f, 300);
    EXPECT_FLOAT_EQ(scale.Scale(), 0.8f);
    scale.SetFixed(0.05f);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::kSmallest);
    scale.SetFixed(3.0f);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
    scale.SetAutomatic();
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

}  // namespace

namespace {

// Where a smaller picture costs as much to stretch as it saves, the step down is taken back and
// not tried again.
TEST(RenderScaleTest, AStepDownThatSavesNothingIsTakenBack) {
    RenderScale scale = WarmedUp();
    EXPECT_EQ(Feed(scale, 18.0f, 18.0f, RenderScale::kWindow), 1);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::kSteps[1]);
    EXPECT_EQ(Feed(scale, 18.0f, 18.0f, RenderScale::kWindow), 1);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
    EXPECT_EQ(Feed(scale, 18.0f, 18.0f, RenderScale::kWindow * 20), 0);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

}  // namespace
