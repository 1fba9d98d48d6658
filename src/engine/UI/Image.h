#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/UI/Graphic.h"

namespace Engine::UI {

// A sprite drawn in the widget's rectangle, tinted by its colour and cut to its fill amount:
// horizontally from the left, vertically from the bottom, or radially clockwise from the top.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    static void Register(Scene::ComponentRegistry& registry);

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    // Always in [0, 1], whatever a scene file wrote.
    float FillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
};

void from_json(const nlohmann::json& json, Image::FillMethod& method);
void to_json(nlohmann::json& json, const Image::FillMethod& method);

}  // namespace Engine::UI
