/*
 * Computes the easing curves as plain functions of progress and picks one by enum value. Evaluate
 * clamps its input first; the single curves do not, so direct callers must keep t in [0, 1].
 */
#include "engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tween::Easing {

float Linear(float t) {
    return t;
}

float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

float InOutQuad(float t) {
    // The halves meet at t = 0.5: the first tends to 2 * 0.25 = 0.5, and the second has u = 1,
    // giving 1 - 0.5 = 0.5.
    if (t < 0.5f) return 2.0f * t * t;
    const float u = -2.0f * t + 2.0f;
    return 1.0f - u * u / 2.0f;
}

float OutSine(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2.0f);
}

float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float OutCirc(float t) {
    const float u = t - 1.0f;
    // The max keeps rounding or an outside t from giving sqrt a negative number.
    return std::sqrt(std::max(0.0f, 1.0f - u * u));
}

float OutQuart(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u * u;
}

// With the default overshoot, t = 0.5 gives about 1.09, already past the end.
float OutBack(float t, float overshoot) {
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

float Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return Linear(t);
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::OutSine:
            return OutSine(t);
        case Ease::OutCubic:
            return OutCubic(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::OutQuart:
            return OutQuart(t);
        case Ease::OutBack:
            return OutBack(t, overshoot);
    }
    return t;
}

}  // namespace Engine::Tween::Easing
