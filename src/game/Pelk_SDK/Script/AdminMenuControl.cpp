/*
 * Polls keys and touches each frame to open a panel that stops the game, and compares what is
 * typed there with a code from the publisher settings. Start connects the buttons and the input
 * field, and OnDestroy takes the same handlers off again. Opening and closing both go through
 * SetTimeScale, so the engine and the game's own timer stop and resume together. A match is
 * written to the store, where the ad manager reads it in its own Start.
 */
#include "game/Pelk_SDK/Script/AdminMenuControl.h"

#include "engine/Audio/AudioService.h"
#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Key.h"
#include "game/Core/Timer.h"
#include "game/Pelk_SDK/Script/PublisherSettings.h"
#include "game/Pelk_SDK/Script/RunningGame.h"

namespace Pelk_SDK::Script {

using Engine::Core::Log;

AdminMenuControl::AdminMenuControl() { WantUpdates(kUpdate); }

void AdminMenuControl::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<AdminMenuControl>("AdminMenuControl")
        .Required("_menuPanel", &AdminMenuControl::_menuPanel)
        .Required("_inputField", &AdminMenuControl::_inputField)
        .Required("_text", &AdminMenuControl::_text)
        .Required("_submitButton", &AdminMenuControl::_submitButton)
        .Field("_inputText", &AdminMenuControl::_inputText)
        .Field("_closeButton", &AdminMenuControl::_closeButton)
        .Field("_approveSound", &AdminMenuControl::_approveSound)
        .Field("touchWaitTimer", &AdminMenuControl::touchWaitTimer);
}

Engine::Runtime* AdminMenuControl::GetRuntimeOrNull() const {
    Engine::Scene::World* world = GetWorld();
    return world ? world->GetRuntime() : nullptr;
}

void AdminMenuControl::Start() {
    // A code already given through SetAccessCode before Start is kept; the settings are read only
    // when there is none.
    if (Engine::Runtime* runtime = GetRuntimeOrNull())
        if (_accessCode.empty()) _accessCode = PublisherSettings::Load(runtime->GetResources()).AccessCode;
    _submitButton->onClick.Add({this, &AdminMenuControl::SubmitPressed});
    if (_closeButton) _closeButton->onClick.Add({this, &AdminMenuControl::ClosePressed});
    _inputField->onValueChanged.Add({this, &AdminMenuControl::OnInputChanged});
    // Brings the mask in line with text the field already holds, as the event reports later
    // changes only.
    OnInputChanged(_inputField->GetText());
}

void AdminMenuControl::OnDestroy() {
    if (_submitButton) _submitButton->onClick.Remove({this, &AdminMenuControl::SubmitPressed});
    if (_closeButton) _closeButton->onClick.Remove({this, &AdminMenuControl::ClosePressed});
    if (_inputField) _inputField->onValueChanged.Remove({this, &AdminMenuControl::OnInputChanged});
}

bool AdminMenuControl::IsOpen() const { return _menuPanel && _menuPanel->ActiveSelf(); }

void AdminMenuControl::Update() {
    Engine::Runtime* runtime = GetRuntimeOrNull();
    if (!runtime) return;
    Engine::UI::EventSystem& input = runtime->GetInput();
    if (input.GetKeyDown(Engine::UI::Key::Y)) Open();
    // Escape counts only while the panel is open; otherwise it would set the time scale to 1
    // during ordinary play.
    if (IsOpen() && input.GetKeyDown(Engine::UI::Key::Escape)) ClosePressed();
    if (input.TouchCount() >= 4) {
        // Unscaled: the hold counts while the game stands still too.
        touchWaitTimer -= runtime->UnscaledFrameDeltaSeconds();
        if (touchWaitTimer <= 0.0f) Open();
    }
}

void AdminMenuControl::Open() {
    _menuPanel->SetActive(true);
    SetTimeScale(0.0f);
}

void AdminMenuControl::ClosePressed() {
    _menuPanel->SetActive(false);
    SetTimeScale(1.0f);
}

void AdminMenuControl::SetTimeScale(float scale) {
    Engine::Runtime* runtime = GetRuntimeOrNull();
    if (!runtime) return;
    runtime->SetTimeScale(scale);
    // The game's timer keeps a scale of its own, so it is set along with the engine's when a game
    // is running.
    if (Game::Core::Timer* timer = RunningGame::Timer(runtime->GetWorld())) timer->SetTimeScale(scale);
}

void AdminMenuControl::SubmitPressed() {
    Engine::Runtime* runtime = GetRuntimeOrNull();
    if (!runtime) return;
    // True only from an earlier submit, since the flag is set further down. The scale returns to 1
    // before the reload because the open menu had set it to 0.
    if (approved) {
        SetTimeScale(1.0f);
        runtime->GetScenes().ReloadActiveScene();
    }
    // An empty code in the settings approves nothing, an empty entry included.
    if (!_accessCode.empty() && _inputField->GetText() == _accessCode) {
        runtime->GetStore().SetInt(kPelkModeKey, 1);
        runtime->GetStore().Flush();
        runtime->GetAudio().PlayOneShot(_approveSound);
        _text->SetText("Approved");
        if (!approved) Log::Info("Admin menu: test mode switched on");
        approved = true;
    } else {
        _text->SetText("WRONG");
    }
}

void AdminMenuControl::OnInputChanged(const std::string& text) {
    if (!_inputText) return;
    std::size_t characters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes look like 10xxxxxx and are skipped.
    // "aé" is the three bytes 61 C3 A9; A9 & C0 gives 80, so two stars are shown.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    _inputText->SetText(std::string(characters, '*'));
}

}  // namespace Pelk_SDK::Script
