#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace Desktop {

// Where a low-poly figure's limbs are at one moment of one animation state. Everything is in the
// body's space: origin between the feet, y up, +z the way the character faces, its left at +x.
// The renderer multiplies a part's rest placement by these matrices at draw time; the scene keeps
// the rest pose.
class CharacterPose {
public:
    // Proportions of the figure in its rest pose (standing, arms down).
    struct Build {
        float hipY = 0.84f;       // top of the legs
        float legLength = 0.84f;  // hip to sole
        float legX = 0.09f;       // centre of each leg from the middle
        float shoulderY = 1.32f;  // shoulder joint height
        float shoulderX = 0.29f;  // shoulder joint from the middle
        float armLength = 0.6f;
        float height = 1.8f;  // sole to crown
    };

    enum Side { kLeft = 0, kRight = 1 };

    glm::mat4 whole{1.0f};      // the whole figure (sitting down, lying on a bed, bobbing)
    glm::mat4 upperBody{1.0f};  // torso, head and arms, turned about the hips (after `whole`)
    glm::mat4 thigh[2]{glm::mat4(1.0f), glm::mat4(1.0f)};  // upper leg about the hip
    glm::mat4 shin[2]{glm::mat4(1.0f), glm::mat4(1.0f)};   // lower leg: the thigh's and the knee's
    glm::mat4 arm[2]{glm::mat4(1.0f), glm::mat4(1.0f)};    // arm about the shoulder (inside upperBody)
    bool lying = false;                                    // flat on a bed: no shadow on the floor

    // `state` is the animator's layer-0 state ("Walk", "Idle", "Sleep"...; anything else stands
    // idle), `seconds` its time, `carry` the carrying layer's weight (arms held forward around a
    // stack), `stepsPerSecond` the walk cycle's rate.
    static CharacterPose At(std::string_view state, float seconds, float carry, float stepsPerSecond,
                            const Build& build);

    // The walk cycle's rate for a character that walks `unitsPerSecond`.
    static float StepRate(float unitsPerSecond);
};

}  // namespace Desktop
