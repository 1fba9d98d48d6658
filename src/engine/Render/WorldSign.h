#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"

namespace Engine::UI {
class Text;
}

namespace Engine::Render {

// A sign over a place in the world, drawn flat over the picture where the place appears: one or
// two lines of text in a pill with a round badge at its left end. The objects in `flat` (the
// sign's texts and icons in the scene) are drawn by the sign, never as shapes.
class WorldSign : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    enum class Badge { None, Lock, Plus, Upgrade };
    // How much the sign asks for attention: a sign that cannot be acted on yet steps back.
    enum class Mood { Ready, Calm };

    // Copied and remapped without the registry (see Figure).
    std::unique_ptr<Scene::Component> Clone() const override;
    void RemapReferences(const Scene::CloneMap& map) override;

    Scene::Ref<UI::Text> title;
    Scene::Ref<UI::Text> price;
    Badge badge = Badge::None;
    Mood mood = Mood::Ready;
    std::vector<Scene::Ref<Scene::GameObject>> flat;
};

void from_json(const nlohmann::json& json, WorldSign::Badge& out);
void from_json(const nlohmann::json& json, WorldSign::Mood& out);

}  // namespace Engine::Render
