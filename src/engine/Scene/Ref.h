#pragma once

#include "engine/Scene/GameObject.h"

namespace Engine::Scene {

// A reference from a component field to another object (T = GameObject) or to a component of
// another object. Scene files write it as a path; clones point it into the cloned subtree.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    operator T*() const { return target_; }  // NOLINT(google-explicit-constructor)
    Ref& operator=(T* target) {
        target_ = target;
        return *this;
    }

    GameObject* Object() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return target_;
        } else {
            return target_ ? &target_->Owner() : nullptr;
        }
    }

    void Remap(const CloneMap& map) {
        if (!target_) return;
        GameObject* object = Object();
        auto it = map.find(object);
        if (it == map.end()) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            target_ = it->second;
        } else {
            // Same position among the components of the clone.
            const auto& from = object->Components();
            const auto& to = it->second->Components();
            for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
                if (from[i].get() == target_) {
                    target_ = dynamic_cast<T*>(to[i].get());
                    return;
                }
            }
        }
    }

private:
    T* target_ = nullptr;
};

}  // namespace Engine::Scene
