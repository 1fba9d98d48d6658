#pragma once

namespace Engine::Tween {

// The easing curves of the tweens. Each maps progress t in [0, 1] to eased progress with
// f(0) = 0 and f(1) = 1; OutBack overshoots past 1 before settling.
enum class Ease { Linear, OutQuad, InOutQuad, OutSine, OutCubic, OutCirc, OutQuart, OutBack };

namespace Easing {

inline constexpr float kDefaultOvershoot = 1.70158f;

float Linear(float t);
float OutQuad(float t);
float InOutQuad(float t);
float OutSine(float t);
float OutCubic(float t);
float OutCirc(float t);
float OutQuart(float t);
float OutBack(float t, float overshoot = kDefaultOvershoot);

// The curve for an ease; t is clamped to [0, 1]. The overshoot is used by OutBack only.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Easing

}  // namespace Engine::Tween
