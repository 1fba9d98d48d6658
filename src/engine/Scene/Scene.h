#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"

namespace Engine::Scene {

class World;

// One loaded scene: its build index, name and root objects.
class Scene {
public:
    Scene(World& world, std::string name, int buildIndex)
        : world_(&world), name_(std::move(name)), buildIndex_(buildIndex), serial_(++lastSerial_) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    World& GetWorld() const { return *world_; }
    // No other scene of the run has it: a scene made where a removed one lived is told apart.
    std::uint64_t Serial() const { return serial_; }

    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    // Attaches a detached object as the last root; its hooks run if it is active.
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    // Finds an object by its path from the roots ("Root/Child").
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;

    World* world_;
    std::string name_;
    int buildIndex_;
    std::uint64_t serial_;
    std::vector<std::unique_ptr<GameObject>> roots_;

    static inline std::uint64_t lastSerial_ = 0;
};

}  // namespace Engine::Scene
