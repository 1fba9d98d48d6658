/*
 * Builds everything one cleaner needs and then hands control to its states. The constructor finds
 * the character, sets up a context and injector for the states, loads the saved level and purchase
 * flag into the model, and joins the buy spot, model and views in a StaffSpot. The first switch
 * comes last, because the states rely on these parts once they start. Dispose() leaves the current
 * state before it takes the spot out of the GameManager.
 */
#include "game/Level/Entity/Cleaner/CleanerController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Entity/Cleaner/States/CleanerInitializeState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Entity::Cleaner {

namespace {

// The view names only an object, so the character component is looked up on it; a missing object
// and a missing component end in the same exception.
CleanerUnitView* FindUnitView(const CleanerView& view) {
    auto* object = view.UnitView();
    auto* unit = object != nullptr ? object->GetComponent<CleanerUnitView>() : nullptr;
    if (unit == nullptr) throw std::logic_error("cleaner " + view.Owner().Name() + " has no character");
    return unit;
}

}  // namespace

CleanerController::CleanerController(CleanerView* view, Game::Core::Inject::Context& context)
    : _view(view), _gameManager(&context.Get<Managers::GameManager>()) {
    if (view == nullptr) throw std::invalid_argument("a cleaner needs its view");
    _unitView = FindUnitView(*view);
    InitialPosition = _unitView->Position();
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::CleanerState>>();
    _stateManager->IsSendLogs = false;
    _injector->Inject(_stateManager.get());

    const auto& config = context.Get<Config::GameConfig>();
    const auto& cleanerConfig = view->Config();
    // The id is built from hotel, type and number, and it keys both the saved level and the saved
    // purchase flag.
    const std::string id =
        Domain::GameModel::GenerateEntityID(_gameManager->Model.Hotel, view->Type(), cleanerConfig.Number);
    view->Owner().SetName(id);
    _model =
        std::make_unique<CleanerModel>(id, _gameManager->Model.LoadPlaceLvl(id), view->Type(), cleanerConfig);
    _model->IsPurchased = _gameManager->Model.LoadPlaceIsPurchased(id);
    if (auto* hud = view->HudView()) hud->SetModel(_model.get());

    _itemBuyUpdate = Core::ItemController::ForView(view->ItemBuyUpdateView(), config.BuyUpdateRadius,
                                                   "cleaner " + id, "buy spot");
    // The GameView may be absent, in which case StaffSpot receives null.
    UI::GameView* gameView = context.Has<UI::GameView>() ? &context.Get<UI::GameView>() : nullptr;
    CleanerUnitView* unit = _unitView;
    _spot = std::make_unique<Core::StaffSpot>(*_gameManager, gameView, *_model, *_itemBuyUpdate, *view, *unit,
                                              [unit] { unit->PlayUnitParticles(); });

    SwitchToState(std::make_unique<States::CleanerInitializeState>());
}

CleanerController::~CleanerController() {
    // Members are destroyed in reverse order, so without this call the spot, buy item and model
    // would be gone before the state manager.
    Dispose();
}

Engine::Scene::Transform* CleanerController::Transform() const {
    return &_view->GetTransform();
}

void CleanerController::SwitchToState(std::unique_ptr<States::CleanerState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void CleanerController::Dispose() {
    _stateManager->Dispose();
    // The hired states leave the spot registered from one to the next; none is left after the last.
    _gameManager->RemoveItem(_itemBuyUpdate.get());
}

}  // namespace Game::Level::Entity::Cleaner
