/*
 * Builds the reception from its scene view and the saved game, then leaves its behaviour to the
 * idle state. The constructor checks the view, loads level and cash under a generated ID, creates
 * one spot per desk and enters the state last. States get the controller by injection from its own
 * context.
 */
#include "game/Level/Entity/Reception/ReceptionController.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"
#include "game/Level/Entity/Reception/States/ReceptionIdleState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Reception {

namespace {

// Called from the first member initializer, so a missing part throws a clear error before the
// later initializers dereference the view.
ReceptionView* RequireView(ReceptionView* view) {
    if (view == nullptr) throw std::invalid_argument("a reception needs a view");
    if (!view->ItemBuyUpdateView() || !view->ItemCashPileView() || !view->Line())
        throw std::logic_error("reception " + view->Owner().Path() +
                               " needs its upgrade spot, cash pile spot and queue route");
    return view;
}

// The index is fixed at 0, so level and cash are looked up under the same ID for a given hotel and
// view type.
std::string ReceptionID(const Managers::GameManager& gameManager, const ReceptionView& view) {
    return Domain::GameModel::GenerateEntityID(gameManager.Model.Hotel, view.Type(), 0);
}

}  // namespace

ReceptionController::ReceptionController(ReceptionView* view, Game::Core::Inject::Context& context)
    : _view(RequireView(view)),
      _context(context),
      _injector(_context),
      _model(ReceptionID(context.Get<Managers::GameManager>(), *view),
             context.Get<Managers::GameManager>().Model.LoadPlaceLvl(
                 ReceptionID(context.Get<Managers::GameManager>(), *view)),
             view->Type(), view->Config()),
      _itemCashPile(&view->ItemCashPileView()->GetTransform(),
                    context.Get<Config::GameConfig>().CashPileRadius, view->ItemCashPileView()->Type()),
      _itemBuyUpdate(&view->ItemBuyUpdateView()->GetTransform(),
                     context.Get<Config::GameConfig>().BuyUpdateRadius, view->ItemBuyUpdateView()->Type()),
      _line(*view->Line()) {
    // Must come before the first state is entered: ReceptionState has the controller injected, and
    // this puts it in the context.
    _context.Install(this, &_injector);
    _stateManager.IsSendLogs = false;
    _injector.Inject(&_stateManager);

    auto& gameManager = context.Get<Managers::GameManager>();
    const auto& config = context.Get<Config::GameConfig>();
    // Set outright, not loaded like the cash below, because the reception is never for sale.
    _model.IsPurchased = true;
    _model.Cash = gameManager.Model.LoadPlaceCash(_model.ID);
    if (Core::EntityHudView* hud = _view->HudView()) hud->SetModel(&_model);

    for (const auto& desk : _view->Items()) {
        if (!desk) throw std::logic_error("reception " + _view->Owner().Path() + " has an empty desk entry");
        _items.push_back(std::make_unique<ItemReceptionController>(
            &desk->GetTransform(), config.ReceptionItemRadius, desk->Type(), desk.Get()));
    }
    // Stays last: the idle state's Initialize reads the model and the HUD and registers the buy
    // spot, so all of them must be ready.
    _stateManager.SwitchToState(std::make_unique<States::ReceptionIdleState>());
}

void ReceptionController::Dispose() {
    _stateManager.Dispose();
}

Engine::Scene::Transform* ReceptionController::Transform() const {
    return &_view->GetTransform();
}

}  // namespace Game::Level::Entity::Reception
