/*
 * Holds the screen canvas root's startup work and the strict reading of its view list. While a
 * scene loads, the ReadValue specialization fills Huds and turns an empty entry into a load error.
 * Awake then adapts the game to the device through SetHudBG, which either forces portrait or fits
 * the background. AllHuds hands the loaded views out as plain pointers.
 */
#include "game/UI/GameView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Core/Device.h"
#include "engine/Runtime.h"
#include "engine/Scene/World.h"
#include "engine/UI/AspectRatioFitter.h"
#include "game/GameConstants.h"
#include "game/Logger/Log.h"

// A screen opened on a missing view would only fail later, when it is shown: refuse the scene instead.
namespace Engine::Scene::detail {

template <>
void ReadValue(std::vector<Ref<Game::UI::Core::BaseHud>>& out, const nlohmann::json& value,
               FieldReadContext& context) {
    if (!value.is_array()) throw FieldError("expected a list of object paths");
    // The whole list is checked before the output is touched, so a null entry throws with the old
    // contents intact. The index in the message points to the bad entry.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i].is_null()) throw FieldError("entry " + std::to_string(i) + " is empty");
    }
    out.clear();
    // The list gets its full size first, so no reference moves in memory while later entries are
    // read.
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) ReadValue(out[i], value[i], context);
}

}  // namespace Engine::Scene::detail

namespace Game::UI {

namespace {
// Width over height: about 16:9 for landscape and exactly 9:16 (0.5625) for portrait.
constexpr float kLandscapeRatio = 1.77777f;
constexpr float kPortraitRatio = 0.5625f;
}  // namespace

void GameView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<GameView>("GameView")
        .Field("PlayerView", &GameView::_playerView)
        .Field("Huds", &GameView::Huds)
        .Field("Joystick", &GameView::_joystick)
        .Field("CameraController", &GameView::_cameraController)
        .Field("HudBG", &GameView::HudBG)
        .Field("Light", &GameView::Light)
        .Field("UILight", &GameView::UILight);
}

// References that are empty at the time of the call are skipped, so the result may be shorter than
// Huds and its indexes need not match. The pointers do not own the views.
std::vector<Core::BaseHud*> GameView::AllHuds() const {
    std::vector<Core::BaseHud*> huds;
    huds.reserve(Huds.size());
    for (const auto& hud : Huds) {
        if (hud) huds.push_back(hud.Get());
    }
    return huds;
}

void GameView::Awake() {
    // A bare world (tests) has no device to adapt to.
    if (GetWorld() && GetWorld()->GetRuntime()) SetHudBG(Engine::Runtime::Of(*this).GetDevice());
}

void GameView::SetHudBG(Engine::Core::Device& device) {
    // On other devices the orientation is forced and the background is left as the scene set it.
    if (!GameConstants::IsDeveloperIPad(device)) {
        device.SetOrientation(Engine::Core::ScreenOrientation::Portrait);
        return;
    }
    auto* fitter = HudBG ? HudBG->GetComponent<Engine::UI::AspectRatioFitter>() : nullptr;
    if (!fitter) {
        Logger::Log::Error("GameView: HudBG has no AspectRatioFitter");
        return;
    }
    using Mode = Engine::UI::AspectRatioFitter::AspectMode;
    // The screen is measured on each call. 1024 by 768 takes the landscape branch; 768 by 1024, or
    // a square screen, takes the portrait one.
    if (device.ScreenHeight() < device.ScreenWidth()) {
        fitter->SetMode(Mode::WidthControlsHeight);
        fitter->SetRatio(kLandscapeRatio);
    } else {
        fitter->SetMode(Mode::HeightControlsWidth);
        fitter->SetRatio(kPortraitRatio);
    }
}

}  // namespace Game::UI
