/*
 * Finds the live objects of a running game by walking from the loaded scenes to the entry
 * component, its root context, the current state and the view. Each step may come up empty, and
 * Find then answers false.
 */
#include "game/Autoplay/PlayObjects.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Camera/CameraController.h"
#include "game/GameStartBehaviour.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"
#include "game/UI/GameView.h"

namespace Game::Autoplay {

GameStartBehaviour* PlayObjects::Entry(Engine::Runtime& runtime) {
    for (const auto& scene : runtime.GetWorld().Scenes()) {
        for (const auto& root : scene->RootObjects()) {
            // Only root objects are examined, not their children, and the first match wins.
            if (auto* entry = root->GetComponent<GameStartBehaviour>()) return entry;
        }
    }
    return nullptr;
}

Core::Inject::Context* PlayObjects::RootContext(Engine::Runtime& runtime) {
    GameStartBehaviour* entry = Entry(runtime);
    return entry ? entry->Context() : nullptr;
}

bool PlayObjects::Find(Engine::Runtime& runtime, PlayObjects& out) {
    // Cleared first, so a failed lookup leaves no pointers from an earlier hotel in the caller's
    // struct.
    out = PlayObjects{};
    Core::Inject::Context* context = RootContext(runtime);
    if (!context || !context->Has<States::GameStateManager>() || !context->Has<UI::GameView>()) return false;
    // The cast gives null while a state other than play is current, which ends the lookup below.
    auto* play = dynamic_cast<States::GamePlayState*>(context->Get<States::GameStateManager>().Current());
    if (!play || !play->GameManager() || !play->GameManager()->Player) return false;
    UI::GameView& view = context->Get<UI::GameView>();
    auto* joystick = view._joystick ? view._joystick->GetComponent<Controls::Joystick>() : nullptr;
    auto* camera =
        view._cameraController ? view._cameraController->GetComponent<Camera::CameraController>() : nullptr;
    if (!joystick || !camera) return false;
    out = {play->GameManager(), &view, joystick, camera};
    return true;
}

}  // namespace Game::Autoplay
