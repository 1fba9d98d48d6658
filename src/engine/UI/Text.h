#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/UI/Graphic.h"
#include "engine/UI/RichText.h"

namespace Engine::UI {

// A text widget. It keeps the text as written, tags included; the front end draws Runs().
// Texts do not catch the pointer unless raycastTarget is set.
class Text : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Text() { raycastTarget_ = false; }
    static void Register(Scene::ComponentRegistry& registry);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }

    std::vector<RichTextRun> Runs() const { return RichText::Parse(text_, color_); }
    std::string PlainText() const { return RichText::StripTags(text_); }

private:
    std::string text_;
    float fontSize_ = 36.0f;
    Alignment alignment_ = Alignment::TopLeft;
};

void from_json(const nlohmann::json& json, Text::Alignment& alignment);
void to_json(nlohmann::json& json, const Text::Alignment& alignment);

}  // namespace Engine::UI
