/*
 * Builds one area from its view: a context and injector of its own, a state manager, a model
 * restored from the save and the controller of its buy spot. The constructor enters no state; the
 * owner does that through SwitchToState.
 */
#include "game/Level/Entity/Area/AreaController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area {

AreaController::AreaController(AreaView* view, Game::Core::Inject::Context& context) : _view(view) {
    if (view == nullptr) throw std::invalid_argument("an area needs its view");
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    // The area and the injector are installed before the Inject call below, so both can be found
    // when the state manager is injected.
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::AreaState>>();
    _stateManager->IsSendLogs = false;
    _injector->Inject(_stateManager.get());

    auto& gameManager = context.Get<Managers::GameManager>();
    const auto& config = context.Get<Config::GameConfig>();

    // The id is the key under which the saved level and the purchase flag are looked up, so a
    // change to its parts would miss existing saves.
    const std::string id =
        Domain::GameModel::GenerateEntityID(gameManager.Model.Hotel, view->Type(), view->Config().Number);
    view->Owner().SetName(id);
    _model =
        std::make_unique<AreaModel>(id, gameManager.Model.LoadPlaceLvl(id), view->Type(), view->Config());
    _model->IsPurchased = gameManager.Model.LoadPlaceIsPurchased(id);

    if (auto* hud = view->HudView()) hud->SetModel(_model.get());

    _itemBuyUpdate = Core::ItemController::ForView(view->ItemBuyUpdateView(), config.BuyUpdateRadius,
                                                   "area " + id, "buy spot");
}

AreaController::~AreaController() {
    // The view may already be gone with its scene; the sign lets go of the model on its own.
    Dispose();
}

void AreaController::SwitchToState(std::unique_ptr<States::AreaState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void AreaController::Dispose() {
    // The destructor calls this too, so after an explicit Dispose the state manager is disposed a
    // second time.
    _stateManager->Dispose();
}

}  // namespace Game::Level::Entity::Area
