/*
 * Ties the shape component to scene files: it lists the fields a file may set and turns the text
 * names of its two enums into values. The generic branch of the registry's ReadValue calls
 * value.get<T>(), and nlohmann::json finds these from_json overloads by argument-dependent lookup,
 * so they have to stay in the namespace of the enums.
 */
#include "engine/Render/MeshShape.h"

#include <nlohmann/json.hpp>

#include "engine/Core/JsonGlm.h"
#include "engine/UI/EnumJson.h"

namespace Engine::Render {

namespace {
constexpr std::pair<ShapeKind, const char*> kShapeNames[] = {{ShapeKind::Box, "box"},
                                                             {ShapeKind::Cylinder, "cylinder"},
                                                             {ShapeKind::Sphere, "sphere"},
                                                             {ShapeKind::Capsule, "capsule"},
                                                             {ShapeKind::Plane, "plane"}};
constexpr std::pair<NavRole, const char*> kNavNames[] = {
    {NavRole::None, "none"}, {NavRole::Walkable, "walkable"}, {NavRole::Obstacle, "obstacle"}};
}  // namespace

void from_json(const nlohmann::json& json, ShapeKind& out) { UI::ReadEnumName(json, out, kShapeNames); }
void from_json(const nlohmann::json& json, NavRole& out) { UI::ReadEnumName(json, out, kNavNames); }

void MeshShape::Register(Scene::ComponentRegistry& registry) {
    // All of these are optional, because the required flag of Field defaults to false.
    registry.Register<MeshShape>("MeshShape")
        .Field("shape", &MeshShape::shape)
        .Field("size", &MeshShape::size)
        .Field("offset", &MeshShape::offset)
        .Field("color", &MeshShape::color)
        .Field("nav", &MeshShape::nav)
        .Field("castShadow", &MeshShape::castShadow);
}

}  // namespace Engine::Render
