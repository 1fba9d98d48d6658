#include "game/ComponentTypes.h"

#include "engine/Render/MeshShape.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/RegisterWidgets.h"
#include "game/Camera/CameraController.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Core/LevelView.h"
#include "game/UI/ButtonAnimation.h"
#include "game/UI/FillBarView.h"
#include "game/Level/Units/UnitLookStart.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"
#include "game/UI/PelkScaleAnim.h"
#include "game/UI/ScrollView.h"

namespace Game {

void RegisterComponentTypes(Engine::Scene::ComponentRegistry& registry) {
    Engine::UI::RegisterWidgets(registry);
    Engine::Render::MeshShape::Register(registry);
    Core::ComponentPoolFactory::Register(registry);
    GameStartBehaviour::Register(registry);
    UI::GameView::Register(registry);
    UI::ButtonAnimation::Register(registry);
    UI::FillBarView::Register(registry);
    UI::ScrollView::Register(registry);
    UI::PelkScaleAnim::Register(registry);
    Level::Core::LevelView::Register(registry);
    Camera::CameraController::Register(registry);
    Controls::Joystick::Register(registry);
    Level::Units::UnitLookStart::Register(registry);
}

}  // namespace Game
