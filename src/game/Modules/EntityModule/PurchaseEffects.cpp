/*
 * Listens to the game manager's purchase, upgrade and area events and answers each by starting a
 * Pop on the scene object of the place concerned. Entity events carry only a model, so PlaceOf
 * searches the game manager's current places for the view that goes with it. Attach and Detach
 * keep the three subscriptions paired, and _gameManager is set while they are in place.
 */
#include "game/Modules/EntityModule/PurchaseEffects.h"

#include "engine/Render/Pop.h"
#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Area/AreaView.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/ElevatorView.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Reception/ReceptionView.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Entity/Toilet/ToiletView.h"
#include "game/Managers/GameManager.h"

namespace Game::Modules::EntityModule {

PurchaseEffects::~PurchaseEffects() {
    Detach();
}

void PurchaseEffects::Attach(Managers::GameManager& gameManager) {
    // Drops the earlier subscriptions first, so attaching twice does not play one purchase twice.
    Detach();
    _gameManager = &gameManager;
    _gameManager->ON_ENTITY_PURCHASED.Add({this, &PurchaseEffects::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Add({this, &PurchaseEffects::OnUpgraded});
    _gameManager->AREA_PURCHASED.Add({this, &PurchaseEffects::OnAreaPurchased});
}

void PurchaseEffects::Detach() {
    // Null means nothing is attached, so the destructor can follow an explicit Detach. Otherwise
    // the game manager must still be alive here.
    if (!_gameManager) return;
    _gameManager->ON_ENTITY_PURCHASED.Remove({this, &PurchaseEffects::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Remove({this, &PurchaseEffects::OnUpgraded});
    _gameManager->AREA_PURCHASED.Remove({this, &PurchaseEffects::OnAreaPurchased});
    _gameManager = nullptr;
}

void PurchaseEffects::Play(Engine::Scene::GameObject& object, float from, float puff) {
    auto* pop = object.GetComponent<Engine::Render::Pop>();
    if (!pop) pop = &object.AddComponent<Engine::Render::Pop>();
    // The object keeps its Pop between shows, so the values left by an earlier one are overwritten
    // before it plays again.
    pop->kind = Engine::Render::Pop::Kind::Bounce;
    pop->from = from;
    pop->puffRadius = puff;
    // A puff of 1.7 gives an alpha of 0.9; a puff of 0 makes the dust fully transparent.
    pop->puffColor.a = puff > 0.0f ? 0.9f : 0.0f;
    pop->Play();
}

// Compares addresses, so the model must be the very object its controller holds, not an equal
// copy. It reads _gameManager unchecked and is called from the handlers, which are subscribed only
// while that is set.
Engine::Scene::GameObject* PurchaseEffects::PlaceOf(const Level::Core::EntityModel* model) const {
    for (auto* room : _gameManager->Rooms)
        if (&room->Model() == model) return &room->View().Owner();
    for (auto* toilet : _gameManager->Toilets)
        if (&toilet->Model() == model) return &toilet->View().Owner();
    if (auto* reception = _gameManager->Reception; reception && &reception->Model() == model)
        return &reception->View().Owner();
    if (auto* elevator = _gameManager->Elevator; elevator && &elevator->Model() == model)
        return &elevator->View().Owner();
    return nullptr;
}

void PurchaseEffects::OnPurchased(Level::Core::EntityModel* model) {
    if (auto* place = PlaceOf(model)) Play(*place, 0.55f, 1.7f);
}

void PurchaseEffects::OnUpgraded(Level::Core::EntityModel* model) {
    // Starting at 0.86 instead of the 0.55 of a purchase leaves less to grow, so the bounce is
    // milder. A model without a place shows nothing.
    if (auto* place = PlaceOf(model)) Play(*place, 0.86f, 1.3f);
}

void PurchaseEffects::OnAreaPurchased(Level::Entity::Area::AreaController* area) {
    // A whole wing is too big to grow from half its size: it settles in from a little smaller.
    if (area) Play(area->View().Owner(), 0.94f, 0.0f);
}

}  // namespace Game::Modules::EntityModule
