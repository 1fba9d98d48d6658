#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"

namespace Engine {
class Runtime;
}

namespace Pelk_SDK::Script {

// The publisher's hidden menu: the Y key, or four fingers held for two seconds in all (the hold adds
// up and is never reset), opens it and stops the game. The right access code switches the test mode
// on ("PelkMode" 1) and answers "Approved"; the next submit restarts the game. The code is a setting;
// what is typed is shown masked and never logged.
class AdminMenuControl : public Engine::Scene::Component {
public:
    static constexpr const char* kPelkModeKey = "PelkMode";

    AdminMenuControl();
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // Bound to the menu's submit button.
    void SubmitPressed();
    // Hides the menu without a code and lets the game go on (the close button, Escape).
    void ClosePressed();
    bool IsOpen() const;
    bool Approved() const { return approved; }
    float TouchWaitTimer() const { return touchWaitTimer; }
    // For tests: the code the menu accepts.
    void SetAccessCode(std::string code) { _accessCode = std::move(code); }

    Engine::Scene::Ref<Engine::Scene::GameObject> _menuPanel;
    Engine::Scene::Ref<Engine::UI::InputField> _inputField;
    // What the field shows: one * per character typed.
    Engine::Scene::Ref<Engine::UI::Text> _inputText;
    Engine::Scene::Ref<Engine::UI::Text> _text;
    Engine::Scene::Ref<Engine::UI::Button> _submitButton;
    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    // The name of the clip played on approval.
    std::string _approveSound = "approve";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Runtime* GetRuntimeOrNull() const;
    void Open();
    void SetTimeScale(float scale);
    void OnInputChanged(const std::string& text);

    std::string _accessCode;
    // Seconds of four-finger hold still needed.
    float touchWaitTimer = 2.0f;
    bool approved = false;
};

}  // namespace Pelk_SDK::Script
