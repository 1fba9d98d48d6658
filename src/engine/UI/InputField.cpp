/*
 * Edits a UTF-8 string under a character limit. Typed text and Backspace build a new string and
 * pass it to SetText, which cuts it through Limited and raises onValueChanged only on a real
 * change. The focus flag gates both editing keys, and ending the edit raises onEndEdit.
 */
#include "engine/UI/InputField.h"

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::UI {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; the first byte of a character never does.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void InputField::Register(Scene::ComponentRegistry& registry) {
    registry.Register<InputField>("InputField")
        .Inherit("Selectable")
        .Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit_);
}

std::string InputField::Limited(std::string_view text) const {
    if (characterLimit_ <= 0) return std::string(text);
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // Cuts at the first byte of the first surplus character, so none is split: limit 1 turns
        // "éa" (3 bytes) into "é" (2 bytes).
        if (characters == characterLimit_) return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

void InputField::SetText(std::string_view text) {
    std::string limited = Limited(text);
    if (limited == text_) return;
    text_ = std::move(limited);
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Limited(text);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    // Cuts the current text to the new limit at once and notifies if it got shorter.
    SetText(text_);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    // Lets a Submit followed by OnDeselect raise onEndEdit just once.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    // Steps back to the character's first byte, so a multi-byte character is removed whole.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    SetText(std::string_view(text_).substr(0, end));
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

}  // namespace Engine::UI
