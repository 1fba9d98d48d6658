#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

enum class ShapeKind { Box, Cylinder, Sphere, Capsule, Plane };

// How the navigation bake treats a shape: floors are walked on, obstacles are walked around.
enum class NavRole { None, Walkable, Obstacle };

void from_json(const nlohmann::json& json, ShapeKind& out);
void from_json(const nlohmann::json& json, NavRole& out);

// A simple coloured shape drawn at its object's transform. `size` is the full extent in local
// units (for a cylinder or capsule: diameter, height, diameter; a plane lies in XZ, size.y unused).
// It is shown while the component is enabled and its object active; headless runs ignore it.
class MeshShape : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    ShapeKind shape = ShapeKind::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};  // local centre of the shape
    glm::vec4 color{1.0f};
    NavRole nav = NavRole::None;
    bool castShadow = true;
};

}  // namespace Engine::Render
