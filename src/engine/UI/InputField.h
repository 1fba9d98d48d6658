#pragma once

#include <string>
#include <string_view>

#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI {

// A one-line text entry. A click starts editing; typed text goes to the field being edited; Return
// or selecting another widget ends the edit. characterLimit counts characters (UTF-8 code points);
// 0 means no limit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    static void Register(Scene::ComponentRegistry& registry);

    const std::string& GetText() const { return text_; }
    // Cut to the limit; raises onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit and raises onEndEdit with the text.
    void DeactivateInputField();

    // Editing keys, used by the event system for the field being edited.
    void AppendText(std::string_view utf8);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    Core::Signal<const std::string&> onValueChanged;
    Core::Signal<const std::string&> onEndEdit;

    void OnPointerClick(const PointerEventData& event) override;
    void OnDeselect() override { DeactivateInputField(); }

protected:
    // A hidden field stops editing quietly: its listeners may be going away with it.
    void OnDisable() override;

private:
    std::string Limited(std::string_view text) const;

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace Engine::UI
