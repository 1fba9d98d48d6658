/*
 * Stores an object's position, rotation and scale relative to its parent and derives the
 * world-space values from them on demand. The parent is found through the owner, so no link to it
 * is kept here. Euler angles are converted to and from the stored quaternion.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Scene {

class GameObject;

// Placement of an object relative to its parent. Y is up and +Z is forward; Euler angles are in
// degrees and applied Z, then X, then Y.
class Transform {
public:
    // Keeps a plain pointer, so the owner must outlive this transform.
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& Owner() const { return *owner_; }
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    // Stored as given, without normalizing; callers should pass a unit quaternion.
    void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }
    glm::vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    // Only the rotation is kept, so LocalEulerAngles may return a different triple for the same
    // turn.
    void SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = FromEuler(degrees); }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 LossyScale() const;

    // Direction vectors come from rotation alone, so scale does not change their length.
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    static glm::quat FromEuler(const glm::vec3& degrees);
    // Angles in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& rotation);

    // Copies local values but not the owner; under a different parent the world placement can
    // differ.
    void CopyFrom(const Transform& other) {
        localPosition_ = other.localPosition_;
        localRotation_ = other.localRotation_;
        localScale_ = other.localScale_;
    }

private:
    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    // The quaternion constructor takes w first, so this is the identity, no rotation.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace Engine::Scene
