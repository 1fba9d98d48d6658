/*
 * Finds component types by name and uses their field lists to create, copy and remap components
 * without knowing the concrete class.
 */
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Scene {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const ComponentTypeInfo* info = Find(name);
    if (!info || !info->create) return nullptr;
    return info->create();
}

std::unique_ptr<Component> ComponentRegistry::CloneComponent(const Component& component) const {
    const ComponentTypeInfo* info = Find(component.TypeName());
    if (!info || !info->create) {
        throw std::logic_error("component type cannot be cloned: " +
                               (component.TypeName().empty() ? std::string("(made in code)") : component.TypeName()));
    }
    auto copy = info->create();
    for (const auto& field : info->fields) field.access->Copy(component, *copy);
    // The copy has no owner yet, so this sets the flag and runs no hooks.
    copy->SetEnabled(component.Enabled());
    return copy;
}

void ComponentRegistry::RemapReferences(Component& component, const CloneMap& map) const {
    const ComponentTypeInfo* info = Find(component.TypeName());
    // An unregistered type has no known fields, so it is left as it is, whereas cloning one
    // throws.
    if (!info) return;
    for (const auto& field : info->fields) field.access->Remap(component, map);
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& [name, info] : types_) names.push_back(name);
    return names;
}

}  // namespace Engine::Scene
