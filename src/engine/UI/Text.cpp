/*
 * Registers the text widget's fields and converts its alignment to and from JSON by name.
 */
#include "engine/UI/Text.h"

#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/EnumJson.h"

namespace Engine::UI {

namespace {

using A = Text::Alignment;
// Reading and writing share this table, so a new alignment needs a row here to have a name.
constexpr std::pair<A, const char*> kAlignmentNames[] = {
    {A::TopLeft, "TopLeft"},        {A::Top, "Top"},     {A::TopRight, "TopRight"},     {A::Left, "Left"},
    {A::Center, "Center"},          {A::Right, "Right"}, {A::BottomLeft, "BottomLeft"}, {A::Bottom, "Bottom"},
    {A::BottomRight, "BottomRight"}};

}  // namespace

// Both converters must stay in the namespace that encloses Text, where the JSON library finds them
// by argument-dependent lookup.
void from_json(const nlohmann::json& json, Text::Alignment& alignment) {
    ReadEnumName(json, alignment, kAlignmentNames);
}
void to_json(nlohmann::json& json, const Text::Alignment& alignment) {
    WriteEnumName(json, alignment, kAlignmentNames);
}

void Text::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Text>("Text")
        .Inherit("Graphic")
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_);
}

}  // namespace Engine::UI
