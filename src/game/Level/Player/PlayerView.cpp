/*
 * Dresses the player's character in the body its model names, and moves it through the level. A
 * model change arrives in OnModelChanged, which records the name, passes it to the animator and
 * calls ShowBody. ShowBody keeps one loaded template per name in _bodies and copies its parts
 * under the body object.
 */
#include "game/Level/Player/PlayerView.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/Figure.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoadError.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"
#include "game/Logger/Log.h"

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
        agent->Steer(delta);
        return;
    }
    // Without an agent the step is added to the position as it is, with no check of floor or
    // obstacles here.
    GetTransform().SetPosition(GetTransform().Position() + delta);
}

void PlayerView::OnModelChanged(Game::Core::Observer::Observable* model) {
    auto* player = dynamic_cast<PlayerModel*>(model);
    // A null model or one of another type fails the cast and changes nothing.
    if (!player) return;
    _bodyMesh = player->BodyMesh;
    if (auto* animator = Animator()) animator->SetBody(player->BodyMesh);
    ShowBody(player->BodyMesh);
}

void PlayerView::ShowBody(const std::string& name) {
    Engine::Scene::World* world = Owner().GetWorld();
    // A bare world (tests) has no assets to dress the body from.
    if (name.empty() || name == _shownBody || !_localTransform || !world || !world->GetRuntime()) return;
    auto it = _bodies.find(name);
    if (it == _bodies.end()) {
        std::unique_ptr<Engine::Scene::GameObject> look;
        try {
            look = world->GetRuntime()->GetResources().LoadTemplate(kBodiesFolder + name);
        } catch (const Engine::Scene::SceneLoadError& e) {
            Logger::Log::Warning(std::string("character look not shown: ") + e.what());
        }
        // A failed load is stored too, as a null entry, so an unreadable look is tried and logged
        // once and not at every model change.
        it = _bodies.emplace(name, std::move(look)).first;
    }
    if (!it->second) return;
    Engine::Scene::GameObject& body = *_localTransform;
    // Torn down with its hotel (the game quits with the gallery open): the old parts cannot leave.
    if (body.IsDestroying()) return;
    while (body.ChildCount() > 0) world->DestroyImmediate(*body.Child(body.ChildCount() - 1));
    for (const auto& part : it->second->Children()) world->Instantiate(*part, &body);
    // Set only after the parts are in place: the early returns above leave the old name, so a
    // later model change can try again.
    _shownBody = name;
}

}  // namespace Game::Level::Player
