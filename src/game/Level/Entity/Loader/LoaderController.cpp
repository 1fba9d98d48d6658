/*
 * Builds one loader from its scene view and turns its owner's orders into state switches. The
 * constructor derives the id, loads the saved level and hire flag into the model, and wires up the
 * buy spot, the character and a context of the loader's own for its states. The order methods
 * differ only in the state they create and the position they pass to it. The state manager owns
 * that state, and the destructor leaves it while the model and spot still exist.
 */
#include "game/Level/Entity/Loader/LoaderController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Entity/Loader/States/LoaderArrivedToUtilityState.h"
#include "game/Level/Entity/Loader/States/LoaderHiddenState.h"
#include "game/Level/Entity/Loader/States/LoaderIdleState.h"
#include "game/Level/Entity/Loader/States/LoaderInitializeState.h"
#include "game/Level/Entity/Loader/States/LoaderReadyToPurchaseState.h"
#include "game/Level/Entity/Loader/States/LoaderWalkHomeState.h"
#include "game/Level/Entity/Loader/States/LoaderWalkToItemState.h"
#include "game/Level/Entity/Loader/States/LoaderWalkToUtilityState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Entity::Loader {

namespace {

// Never returns null: an unset object and an object without the component both end in the same
// exception, which names the loader's scene object.
LoaderUnitView* FindUnitView(const LoaderView& view) {
    auto* object = view.UnitView();
    auto* unit = object != nullptr ? object->GetComponent<LoaderUnitView>() : nullptr;
    if (unit == nullptr) throw std::logic_error("loader " + view.Owner().Name() + " has no character");
    return unit;
}

}  // namespace

LoaderController::LoaderController(LoaderView* view, Game::Core::Inject::Context& context)
    : _view(view), _gameManager(&context.Get<Managers::GameManager>()) {
    if (view == nullptr) throw std::invalid_argument("a loader needs its view");
    _unitView = FindUnitView(*view);
    // Read before any state can move the character; WalkHome() later sends it back to this point.
    _initialPosition = _unitView->Position();
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    // Installed in the loader's own context and not in the one passed in, so its states are given
    // this loader and not another.
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::LoaderState>>();
    _stateManager->IsSendLogs = false;
    // The manager gets its dependencies before it has any state, since the constructor enters
    // none.
    _injector->Inject(_stateManager.get());

    const auto& config = context.Get<Config::GameConfig>();
    const auto& loaderConfig = view->Config();
    // The saved level and the hire flag below are both looked up by this id, so changing the
    // hotel, type or number it is built from can point the loader at another record.
    const std::string id =
        Domain::GameModel::GenerateEntityID(_gameManager->Model.Hotel, view->Type(), loaderConfig.Number);
    view->Owner().SetName(id);
    _model =
        std::make_unique<LoaderModel>(id, _gameManager->Model.LoadPlaceLvl(id), view->Type(), loaderConfig);
    _model->IsPurchased = _gameManager->Model.LoadPlaceIsPurchased(id);
    if (auto* hud = view->HudView()) hud->SetModel(_model.get());

    _itemBuyUpdate = Core::ItemController::ForView(view->ItemBuyUpdateView(), config.BuyUpdateRadius,
                                                   "loader " + id, "buy spot");
    // Without a GameView in the context, the staff spot is given null.
    UI::GameView* gameView = context.Has<UI::GameView>() ? &context.Get<UI::GameView>() : nullptr;
    LoaderUnitView* unit = _unitView;
    // Comes last because it needs the model and the buy spot made above; being the last member, it
    // is also destroyed before them.
    _spot = std::make_unique<Core::StaffSpot>(*_gameManager, gameView, *_model, *_itemBuyUpdate, *view, *unit,
                                              [unit] { unit->PlayUnitParticles(); });
}

LoaderController::~LoaderController() {
    Dispose();
}

Engine::Scene::Transform* LoaderController::Transform() const {
    return &_view->GetTransform();
}

Engine::Scene::Transform* LoaderController::InventoryHolder() const {
    return &_unitView->InventoryHolder();
}

Domain::InventoryType LoaderController::TargetInventory() const {
    return _view->TargetInventory();
}

void LoaderController::InitializeStaff() {
    SwitchToState(std::make_unique<States::LoaderInitializeState>());
}

void LoaderController::Hidden() {
    SwitchToState(std::make_unique<States::LoaderHiddenState>());
}

void LoaderController::ReadyToPurchase() {
    SwitchToState(std::make_unique<States::LoaderReadyToPurchaseState>());
}

void LoaderController::Idle() {
    SwitchToState(std::make_unique<States::LoaderIdleState>());
}

void LoaderController::WalkToUtility(glm::vec3 position) {
    SwitchToState(std::make_unique<States::LoaderWalkToUtilityState>(position));
}

void LoaderController::ArrivedToUtility() {
    SwitchToState(std::make_unique<States::LoaderArrivedToUtilityState>());
}

void LoaderController::WalkToItem(glm::vec3 position) {
    SwitchToState(std::make_unique<States::LoaderWalkToItemState>(position));
}

void LoaderController::WalkHome() {
    SwitchToState(std::make_unique<States::LoaderWalkHomeState>(_initialPosition));
}

void LoaderController::SwitchToState(std::unique_ptr<States::LoaderState> state) {
    _stateManager->SwitchToState(std::move(state));
}

// The destructor calls this too, so after an explicit call both steps run a second time.
void LoaderController::Dispose() {
    _stateManager->Dispose();
    // The hired states leave the spot registered from one to the next; none is left after the last.
    _gameManager->RemoveItem(_itemBuyUpdate.get());
}

}  // namespace Game::Level::Entity::Loader
