/*
 * Builds a room from its view and the saved game, then leaves its behaviour to the states. One ID,
 * made from hotel, type and room number, is the key to the saved level, look, purchase and cash.
 * The constructor goes from context and state manager to model and spots and enters the first
 * state at the end; leaving the last state is the job of Dispose, which the destructor also calls.
 */
#include "game/Level/Entity/Room/RoomController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Entity/Room/States/RoomInitializeState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room {

RoomController::RoomController(RoomView* view, Game::Core::Inject::Context& context) : _view(view) {
    if (view == nullptr) throw std::invalid_argument("a room needs its view");
    _cameraAngleSign = view->CameraAngleSign();
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    // Puts the room in its own context, so the states injected from there receive this room and
    // not another one.
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::RoomState>>();
    _stateManager->IsSendLogs = false;
    _injector->Inject(_stateManager.get());

    auto& gameManager = context.Get<Managers::GameManager>();
    const auto& config = context.Get<Config::GameConfig>();
    const auto& roomConfig = view->Config();

    const std::string id =
        Domain::GameModel::GenerateEntityID(gameManager.Model.Hotel, view->Type(), roomConfig.Number);
    // Names the scene object after the ID, so the two can be matched.
    view->Owner().SetName(id);
    _model = std::make_unique<RoomModel>(id, gameManager.Model.LoadPlaceLvl(id), view->Type(), roomConfig,
                                         gameManager.Model.LoadPlaceVisualIndex(id));
    // Purchase and cash are not constructor arguments of the model; they are set here, before any
    // state can read them.
    _model->IsPurchased = gameManager.Model.LoadPlaceIsPurchased(id);
    _model->Cash = gameManager.Model.LoadPlaceCash(id);

    if (auto* hud = view->HudView()) hud->SetModel(_model.get());

    for (const auto& itemView : view->Items()) {
        // Throwing here keeps _items in step with the view's list, entry for entry.
        if (!itemView) throw std::logic_error("room " + id + " has an empty furniture entry");
        _items.push_back(std::make_unique<ItemRoomController>(&itemView->GetTransform(),
                                                              config.RoomItemRadius, itemView->Type(),
                                                              itemView.Get(), roomConfig.Area));
    }
    _itemCashPile = Core::ItemController::ForView(view->ItemCashPileView(), config.CashPileRadius,
                                                  "room " + id, "cash pile spot");
    _itemBuyUpdate = Core::ItemController::ForView(view->ItemBuyUpdateView(), config.BuyUpdateRadius,
                                                   "room " + id, "buy spot");

    // Stays last because the state starts at once and may use the model and any of the spots.
    SwitchToState(std::make_unique<States::RoomInitializeState>());
}

// Disposing in the destructor body means the members still exist while the state leaves and undoes
// its subscriptions.
RoomController::~RoomController() {
    // The view may already be gone with its scene; the views let go of the models on their own.
    Dispose();
}

Engine::Scene::Transform* RoomController::Transform() const {
    return &_view->GetTransform();
}

void RoomController::SwitchToState(std::unique_ptr<States::RoomState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void RoomController::Dispose() {
    _stateManager->Dispose();
    // Cleared after the state has left, so a disposed room ends up unavailable whatever the state
    // did to the flag.
    _isAvailable = false;
}

// The first level comes with the purchase, so upgrades count one less than the levels: a purchase
// reward of 5, an update reward of 2 and 4 levels give 5 + 2 * 3 = 11. A room with a single level
// yields just the purchase reward.
int RoomController::GetTotalReward() const {
    return _model->PurchaseProgressReward +
           _model->UpdateProgressReward * (static_cast<int>(_model->Lvls.size()) - 1);
}

}  // namespace Game::Level::Entity::Room
