/*
 * Reads a sign's badge and mood by name, registers its fields and clones it. Clone copies the
 * references unchanged; RemapReferences then has to pass `title`, `price` and the entries of
 * `flat` through the clone map, or the copy would go on naming the source's objects.
 */
#include "engine/Render/WorldSign.h"

#include <nlohmann/json.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/UI/EnumJson.h"
#include "engine/UI/Text.h"

namespace Engine::Render {

namespace {
// A badge is read from JSON by its name in this table, so a new enumerator needs a row of its own.
constexpr std::pair<WorldSign::Badge, const char*> kBadgeNames[] = {{WorldSign::Badge::None, "none"},
                                                                    {WorldSign::Badge::Lock, "lock"},
                                                                    {WorldSign::Badge::Plus, "plus"},
                                                                    {WorldSign::Badge::Upgrade, "upgrade"}};
constexpr std::pair<WorldSign::Mood, const char*> kMoodNames[] = {{WorldSign::Mood::Ready, "ready"},
                                                                  {WorldSign::Mood::Calm, "calm"}};
}  // namespace

void from_json(const nlohmann::json& json, WorldSign::Badge& out) { UI::ReadEnumName(json, out, kBadgeNames); }
void from_json(const nlohmann::json& json, WorldSign::Mood& out) { UI::ReadEnumName(json, out, kMoodNames); }

void WorldSign::Register(Scene::ComponentRegistry& registry) {
    registry.Register<WorldSign>("WorldSign")
        .Field("title", &WorldSign::title)
        .Field("price", &WorldSign::price)
        .Field("badge", &WorldSign::badge)
        .Field("mood", &WorldSign::mood)
        .Field("flat", &WorldSign::flat);
}

std::unique_ptr<Scene::Component> WorldSign::Clone() const {
    auto copy = std::make_unique<WorldSign>();
    copy->title = title;
    copy->price = price;
    copy->badge = badge;
    copy->mood = mood;
    copy->flat = flat;
    copy->SetEnabled(Enabled());
    return copy;
}

void WorldSign::RemapReferences(const Scene::CloneMap& map) {
    title.Remap(map);
    price.Remap(map);
    // Taken by reference: a loop by value would remap temporary copies and leave the list as it
    // was.
    for (auto& object : flat) object.Remap(map);
}

}  // namespace Engine::Render
