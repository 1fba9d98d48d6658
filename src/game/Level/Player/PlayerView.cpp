#include "game/Level/Player/PlayerView.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/Figure.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Game::Level::Player {

void PlayerView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlayerView>("PlayerView")
        .Inherit("UnitStaffView")
        .Field("_aimTransform", &PlayerView::_aimTransform);
}

void PlayerView::Awake() {
    UnitStaffView::Awake();
    if (auto* figure = Owner().GetComponent<Engine::Render::Figure>()) figure->keepClear = true;
}

glm::vec3 PlayerView::AimPosition() const {
    return _aimTransform ? _aimTransform->GetTransform().Position() : GetTransform().Position();
}

void PlayerView::Move(const glm::vec3& delta) {
    if (auto* agent = NavAgent()) {
        agent->Move(delta);
        return;
    }
    GetTransform().SetPosition(GetTransform().Position() + delta);
}

void PlayerView::OnModelChanged(Game::Core::Observer::Observable* model) {
    auto* player = dynamic_cast<PlayerModel*>(model);
    if (!player) return;
    _bodyMesh = player->BodyMesh;
    if (auto* animator = Animator()) animator->SetBody(player->BodyMesh);
}

}  // namespace Game::Level::Player
