/*
 * Collects borrowed pointers to the parts of a hotel in play, going from the entry component to
 * its root context, on to the current state and the game view, and last to the level's modules for
 * the staff. Find clears the caller's struct first and sets the main pointers only after its
 * required parts are found, so a false answer leaves them null and the lists empty.
 */
#include "game/Session/PlayObjects.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Camera/CameraController.h"
#include "game/Config/GameConfig.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/EntityModule/EntityModule.h"
#include "game/Modules/UtilityModule/UtilityModule.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/States/GamePlayState.h"
#include "game/States/GameStateManager.h"
#include "game/UI/GameView.h"

namespace Game::Session {

// The first entry component wins, even one without a context yet; RootContext then answers null.
GameStartBehaviour* PlayObjects::Entry(Engine::Runtime& runtime) {
    for (const auto& scene : runtime.GetWorld().Scenes()) {
        for (const auto& root : scene->RootObjects()) {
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
    // Emptied in place: the staff lists keep their room from frame to frame.
    out.manager = nullptr;
    out.gameView = nullptr;
    out.joystick = nullptr;
    out.camera = nullptr;
    out.staff.cleaners.clear();
    out.staff.loaders.clear();
    // Back to the struct's own default of 0.5, so a radius from an earlier call cannot linger when
    // no config is installed.
    out.staff.supplyRadius = Staff{}.supplyRadius;
    Core::Inject::Context* context = RootContext(runtime);
    // Both are tested before any Get, since the steps below fetch them unconditionally.
    if (!context || !context->Has<States::GameStateManager>() || !context->Has<UI::GameView>()) return false;
    auto* play = dynamic_cast<States::GamePlayState*>(context->Get<States::GameStateManager>().Current());
    if (!play || !play->GameManager() || !play->GameManager()->Player) return false;
    UI::GameView& view = context->Get<UI::GameView>();
    // Kept in locals until the camera is known too: with a stick but no camera, `out` must not end
    // up half filled.
    auto* joystick = view._joystick ? view._joystick->GetComponent<Controls::Joystick>() : nullptr;
    auto* camera =
        view._cameraController ? view._cameraController->GetComponent<Camera::CameraController>() : nullptr;
    if (!joystick || !camera) return false;
    out.manager = play->GameManager();
    out.gameView = &view;
    out.joystick = joystick;
    out.camera = camera;
    // The modules come as a mixed list, so casts pick out the two kinds that hold staff. The
    // pointers collected belong to those modules, which is why the lists are rebuilt at each call.
    for (const auto& module : play->LevelModules()) {
        if (auto* entities = dynamic_cast<Modules::EntityModule::EntityModule*>(module.get())) {
            for (const auto& cleaner : entities->Cleaners()) out.staff.cleaners.push_back(cleaner.get());
        }
        if (auto* supplies = dynamic_cast<Modules::UtilityModule::UtilityModule*>(module.get())) {
            for (auto* staff : supplies->Staff()) {
                // Staff of another type is skipped.
                if (auto* loader = dynamic_cast<Level::Entity::Loader::LoaderController*>(staff))
                    out.staff.loaders.push_back(loader);
            }
        }
    }
    if (context->Has<Config::GameConfig>())
        out.staff.supplyRadius = context->Get<Config::GameConfig>().UtilityItemRadius;
    return true;
}

}  // namespace Game::Session
