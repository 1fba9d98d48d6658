/*
 * Checks easing curves against hand-computed values: each listed curve starts at 0, ends at 1, and
 * is told apart by its value halfway. A second test covers symmetry and the optional overshoot of
 * OutBack.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Tween/Ease.h"

namespace {

using Engine::Tween::Ease;
using Engine::Tween::Easing::Evaluate;

TEST(EaseTest, ValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        const char* name;
        float mid;
    };
    // The Out curves follow from the distance left, 0.5: OutQuad is 1 - 0.5^2 = 0.75, OutCirc is
    // sqrt(1 - 0.5^2).
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.5f},
        {Ease::OutSine, "OutSine", std::sqrt(0.5f)},
        {Ease::OutCubic, "OutCubic", 0.875f},
        {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
        {Ease::OutQuart, "OutQuart", 0.9375f},
        // 1 + 2.70158 * (-0.125) + 1.70158 * 0.25
        {Ease::OutBack, "OutBack", 1.0876975f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        // Progress outside [0, 1] is clamped.
        EXPECT_NEAR(Evaluate(c.ease, -1.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 2.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, InOutQuadIsSymmetricAndOutBackOvershootIsAParameter) {
    // The halves mirror each other: 2 * 0.25^2 = 0.125 and 1 - 0.125 = 0.875.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
    // Overshoot 1 (a button's release amplitude): 1 + 2 * (-0.125) + 0.25.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 1.0f), 1.0f, 1e-6f);
    // 1 + 2 * (-0.008) + 0.04 = 1.024, past the end value before settling back.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 1.0f), 1.0f);
    // No overshoot: the cubic ease.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
}

}  // namespace
