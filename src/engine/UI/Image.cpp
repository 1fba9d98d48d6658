/*
 * Registers the image's fields on top of those of "Graphic" and converts the fill method to and
 * from its name in JSON.
 */
#include "engine/UI/Image.h"

#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/EnumJson.h"

namespace Engine::UI {

namespace {

using M = Image::FillMethod;
// Both conversions use this table, so a new FillMethod value needs an entry here.
constexpr std::pair<M, const char*> kFillNames[] = {
    {M::Horizontal, "Horizontal"}, {M::Vertical, "Vertical"}, {M::Radial360, "Radial360"}};

}  // namespace

void from_json(const nlohmann::json& json, Image::FillMethod& method) {
    ReadEnumName(json, method, kFillNames);
}
void to_json(nlohmann::json& json, const Image::FillMethod& method) {
    WriteEnumName(json, method, kFillNames);
}

void Image::Register(Scene::ComponentRegistry& registry) {
    // The fillAmount field is bound directly and bypasses the clamp in SetFillAmount, which is why
    // FillAmount clamps again on reading.
    registry.Register<Image>("Image")
        .Inherit("Graphic")
        .Field("sprite", &Image::sprite_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillMethod", &Image::fillMethod_);
}

}  // namespace Engine::UI
