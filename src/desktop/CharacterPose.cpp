#include "desktop/CharacterPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Desktop {

namespace {

// Joint angles in degrees. Pitch turns a limb forward, roll swings it out to the side; knees bend
// backward.
struct Angles {
    float hipPitch[2] = {0.0f, 0.0f};
    float knee[2] = {0.0f, 0.0f};
    float armPitch[2] = {0.0f, 0.0f};
    float armRoll[2] = {6.0f, 6.0f};
    float armYaw[2] = {0.0f, 0.0f};
    float lean = 0.0f;   // upper body forward
    float twist = 0.0f;  // upper body about the vertical
    float sway = 0.0f;   // whole figure side to side (roll)
    float rise = 0.0f;   // whole figure up or down
    bool sitting = false;
    bool lying = false;
};

constexpr float kTau = glm::two_pi<float>();

glm::mat4 About(const glm::vec3& pivot, float pitch, float roll, float yaw = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    if (yaw != 0.0f) m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
    if (roll != 0.0f) m = glm::rotate(m, glm::radians(roll), glm::vec3(0, 0, 1));
    if (pitch != 0.0f) m = glm::rotate(m, glm::radians(-pitch), glm::vec3(1, 0, 0));
    return glm::translate(m, -pivot);
}

void Stand(Angles& a, float t) {
    // Breathing and a slow weight shift, so that a standing crowd is not frozen.
    const float breath = std::sin(t * kTau * 0.45f);
    a.rise = 0.008f * breath;
    a.lean = 1.5f * breath;
    a.armRoll[0] = a.armRoll[1] = 6.0f + 2.0f * breath;
    a.armPitch[0] = 3.0f * std::sin(t * kTau * 0.3f);
    a.armPitch[1] = -a.armPitch[0];
}

void Walk(Angles& a, float t, float rate, bool female) {
    const float phase = t * kTau * rate;
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    const float stride = female ? 26.0f : 30.0f;
    a.hipPitch[0] = stride * s;
    a.hipPitch[1] = -stride * s;
    // The knee folds while the leg comes forward.
    a.knee[0] = 38.0f * std::max(0.0f, c);
    a.knee[1] = 38.0f * std::max(0.0f, -c);
    const float swing = female ? 18.0f : 28.0f;
    a.armPitch[0] = -swing * s;
    a.armPitch[1] = swing * s;
    a.armRoll[0] = a.armRoll[1] = female ? 10.0f : 7.0f;
    a.rise = 0.035f * std::abs(c) - 0.03f;
    a.lean = 4.0f;
    a.twist = (female ? 4.0f : 6.0f) * s;
    if (female) a.sway = 3.5f * s;
}

void Sit(Angles& a, float t, float armsOnLap) {
    a.sitting = true;
    a.hipPitch[0] = a.hipPitch[1] = 90.0f;
    a.knee[0] = a.knee[1] = 90.0f;
    const float breath = std::sin(t * kTau * 0.4f);
    a.lean = 6.0f + 2.0f * breath;
    a.armPitch[0] = a.armPitch[1] = armsOnLap;
    a.armRoll[0] = a.armRoll[1] = 8.0f;
}

Angles AnglesOf(std::string_view state, float t, float rate) {
    Angles a;
    if (state == "Walk" || state == "WalkFemale") {
        Walk(a, t, rate, state == "WalkFemale");
    } else if (state == "IdleFemale") {
        Stand(a, t);
        // Weight on one leg, a hand on the hip.
        const float shift = std::sin(t * kTau * 0.25f);
        a.sway = 3.0f + 1.0f * shift;
        a.hipPitch[1] = 4.0f;
        a.knee[1] = 10.0f;
        a.armRoll[0] = 20.0f;
        a.armPitch[0] = -10.0f;
        a.armRoll[1] = 7.0f + 2.0f * shift;
        a.twist = 5.0f;
    } else if (state == "Sleep") {
        a.lying = true;
        const float breath = std::sin(t * kTau * 0.25f);
        a.armRoll[0] = a.armRoll[1] = 14.0f + 2.0f * breath;
        a.rise = 0.01f * breath;
    } else if (state == "Clean") {
        // Bent over, one arm sweeping a cloth from side to side.
        const float sweep = std::sin(t * kTau * 0.9f);
        a.lean = 18.0f;
        a.knee[0] = a.knee[1] = 12.0f;
        a.hipPitch[0] = a.hipPitch[1] = 6.0f;
        a.rise = -0.04f;
        a.armPitch[1] = 58.0f;
        a.armYaw[1] = 28.0f * sweep;
        a.armRoll[1] = 4.0f;
        a.armPitch[0] = 20.0f;
        a.armRoll[0] = 12.0f;
        a.twist = -8.0f * sweep;
    } else if (state == "Toilet") {
        Sit(a, t, 30.0f);
        a.lean = 14.0f + 2.0f * std::sin(t * kTau * 0.3f);
    } else if (state == "Sit") {
        Sit(a, t, 20.0f);
    } else if (state == "Reception") {
        // At the desk, hands on it, typing a little.
        Stand(a, t);
        const float typing = std::sin(t * kTau * 3.0f);
        a.lean = 6.0f;
        a.armPitch[0] = 52.0f + 4.0f * typing;
        a.armPitch[1] = 52.0f - 4.0f * typing;
        a.armRoll[0] = a.armRoll[1] = -6.0f;
    } else {
        Stand(a, t);
    }
    return a;
}

}  // namespace

float CharacterPose::StepRate(float unitsPerSecond) {
    return std::clamp(unitsPerSecond * 0.5f, 1.3f, 2.4f);
}

CharacterPose CharacterPose::At(std::string_view state, float seconds, float carry, float stepsPerSecond,
                                const Build& build) {
    Angles a = AnglesOf(state, seconds, stepsPerSecond);
    carry = std::clamp(carry, 0.0f, 1.0f);
    if (carry > 0.0f && !a.lying) {
        // Both arms forward and a little in, around the stack held at the chest.
        for (int side = 0; side < 2; ++side) {
            const float bob = 2.0f * std::sin(seconds * kTau * stepsPerSecond);
            a.armPitch[side] = glm::mix(a.armPitch[side], 62.0f + bob, carry);
            a.armRoll[side] = glm::mix(a.armRoll[side], -4.0f, carry);
            a.armYaw[side] = glm::mix(a.armYaw[side], 0.0f, carry);
        }
        a.twist *= 1.0f - 0.7f * carry;
    }

    CharacterPose pose;
    pose.lying = a.lying;
    if (a.lying) {
        // Flat on the back, head toward the character's back, centred on the body's origin.
        pose.whole = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.68f + a.rise, 0.0f)) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0)) *
                     glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -build.height * 0.5f, 0.0f));
    } else {
        const float drop = a.sitting ? build.legLength * 0.5f : 0.0f;
        pose.whole = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, a.rise - drop, 0.0f));
        if (a.sway != 0.0f) pose.whole = pose.whole * About({0.0f, 0.0f, 0.0f}, 0.0f, a.sway);
    }
    // Pitch turns a hanging limb forward, so an upright torso leans forward with the opposite sign.
    pose.upperBody = About({0.0f, build.hipY, 0.0f}, -a.lean, 0.0f, a.twist);

    for (int side = 0; side < 2; ++side) {
        const float x = side == kLeft ? build.legX : -build.legX;
        const float out = side == kLeft ? 1.0f : -1.0f;  // roll that moves a limb outward
        pose.thigh[side] = About({x, build.hipY, 0.0f}, a.hipPitch[side], 0.0f);
        pose.shin[side] =
            pose.thigh[side] * About({x, build.hipY - build.legLength * 0.5f, 0.0f}, -a.knee[side], 0.0f);
        const float sx = side == kLeft ? build.shoulderX : -build.shoulderX;
        pose.arm[side] =
            About({sx, build.shoulderY, 0.0f}, a.armPitch[side], out * a.armRoll[side], out * a.armYaw[side]);
    }
    return pose;
}

}  // namespace Desktop
