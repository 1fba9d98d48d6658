/*
 * Works out world placement by recursing through the parents on each call. Nothing is cached, so a
 * moved parent shows at the next read, and the cost grows with depth. World setters convert into
 * the parent's space and store only local values.
 */
#include "engine/Scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/GameObject.h"

namespace Engine::Scene {

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    // With an unrotated, unscaled parent at (10, 0, 0), setting (12, 0, 0) stores (2, 0, 0).
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    // Cancels the parent's turn on the left, so that Rotation(), which multiplies it back there,
    // returns the given value.
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

// Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled chain it can
// differ from the scale within WorldMatrix.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

// Scale applies first, then rotation, then translation; TransformPoint must keep the same order.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    const Transform* parent = Parent();
    // Undoes the outermost ancestor first, then this transform's translation, rotation and scale,
    // the reverse of TransformPoint.
    glm::vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to about zero cannot be inverted; it yields 0 instead of infinity.
    auto safe = [](float s) { return std::abs(s) < 1e-12f ? 0.0f : 1.0f / s; };
    return p * glm::vec3(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of FromEuler (Y * X * Z order).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    // Near x = ±90 degrees (beyond about 89.74) the terms used here shrink towards zero. As asin
    // stays within ±90, other angles may come back for the same rotation: (120, 0, 0) reads as
    // (60, 180, 180).
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Here y and z turn about the same axis, so z is set to 0 and y takes the whole turn: (90,
        // 30, 10) reads as about (90, 20, 0).
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // fmod keeps the sign, so -30 becomes 330. Values just under a full turn snap to 0, which
    // keeps rounding noise such as -0.0001 from reading as 359.9999.
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        if (w >= 359.9995f) w = 0.0f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace Engine::Scene
