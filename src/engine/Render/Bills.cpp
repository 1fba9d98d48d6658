/*
 * Makes the money component known to scene files and clones it by hand. Only `kind` is a
 * registered field; `amount` and `flying` are not, yet a clone carries all three.
 */
#include "engine/Render/Bills.h"

#include <nlohmann/json.hpp>

#include "engine/UI/EnumJson.h"

namespace Engine::Render {

namespace {
// A kind without a row here has no name to be read by.
constexpr std::pair<Bills::Kind, const char*> kKindNames[] = {{Bills::Kind::Pile, "pile"},
                                                              {Bills::Kind::Pack, "pack"}};
}  // namespace

void from_json(const nlohmann::json& json, Bills::Kind& out) { UI::ReadEnumName(json, out, kKindNames); }

void Bills::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Bills>("Bills").Field("kind", &Bills::kind);
}

std::unique_ptr<Scene::Component> Bills::Clone() const {
    auto copy = std::make_unique<Bills>();
    copy->kind = kind;
    copy->amount = amount;
    copy->flying = flying;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace Engine::Render
