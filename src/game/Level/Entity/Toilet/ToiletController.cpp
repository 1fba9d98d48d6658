/*
 * Builds a toilet block from its view, the configuration and the saved game, and keeps track of
 * which cabins are free. The constructor prepares the injection context, the model, the cabins,
 * the two spots and the queue, and only then starts the first state. From there the states do the
 * work and call back for a free cabin or to change a flag. The controller owns the cabins, while
 * the map holds plain pointers to them in the view's order.
 */
#include "game/Level/Entity/Toilet/ToiletController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/States/ToiletInitializeState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Toilet {

ToiletController::ToiletController(ToiletView* view, Game::Core::Inject::Context& context) : _view(view) {
    if (view == nullptr) throw std::invalid_argument("a toilet block needs its view");
    _cameraAngleSign = view->CameraAngleSign();
    // The block gets a context of its own, built from the caller's, because this controller and
    // its injector are installed in it and each block has to find itself there.
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::ToiletState>>();
    _stateManager->IsSendLogs = false;
    _injector->Inject(_stateManager.get());

    auto& gameManager = context.Get<Managers::GameManager>();
    const auto& config = context.Get<Config::GameConfig>();
    const auto& toiletConfig = view->Config();

    // The identifier is the key for everything loaded below, so changing the configured number
    // makes the block read other saved values.
    const std::string id =
        Domain::GameModel::GenerateEntityID(gameManager.Model.Hotel, view->Type(), toiletConfig.Number);
    view->Owner().SetName(id);
    _model = std::make_unique<ToiletModel>(id, gameManager.Model.LoadPlaceLvl(id), view->Type(), toiletConfig,
                                           gameManager.Model.LoadPlaceVisualIndex(id));
    // Loaded before the first state starts, since that state is picked from what is saved.
    _model->IsPurchased = gameManager.Model.LoadPlaceIsPurchased(id);
    _model->Cash = gameManager.Model.LoadPlaceCash(id);

    if (auto* hud = view->HudView()) hud->SetModel(_model.get());

    int index = 0;
    for (const auto& cabineView : view->Items()) {
        if (!cabineView) throw std::logic_error("toilet block " + id + " has an empty cabin entry");
        // The number is the cabin's place in the view's list, counted from 0, so the third cabin
        // ends in 2. Reordering the list would give cabins each other's saved visit counts.
        const std::string cabineID =
            id + std::string(Domain::ToString(cabineView->Type())) + std::to_string(index++);
        auto cabine = std::make_unique<ItemToiletController>(&cabineView->GetTransform(),
                                                             config.ToiletItemRadius, cabineView->Type(),
                                                             cabineView.Get(), cabineID, _model->Area);
        cabine->StayDuration = _model->StayDuration;
        cabine->VisitsCountMax = config.ToiletVisitsCountMax;
        // Both counts have to be set before the map entry is made, because IsAvailable compares
        // them: 2 visits of 3 start as free, 3 of 3 as not free.
        cabine->VisitsCount = gameManager.Model.LoadVisitsCount(cabineID);
        // The pointer is taken before the cabin is moved into the vector. The cabin itself stays
        // where it is on the heap, so the pointer remains valid when the vector grows.
        _cabinesMap.emplace_back(cabine.get(), cabine->IsAvailable());
        _cabines.push_back(std::move(cabine));
    }
    _itemCashPile = Core::ItemController::ForView(view->ItemCashPileView(), config.CashPileRadius,
                                                  "toilet block " + id, "cash pile spot");
    _itemBuyUpdate = Core::ItemController::ForView(view->ItemBuyUpdateView(), config.BuyUpdateRadius,
                                                   "toilet block " + id, "buy spot");
    if (view->Line() == nullptr) throw std::logic_error("toilet block " + id + " has no queue");
    _line = std::make_unique<Reception::LineController>(*view->Line());

    // Comes last, as a state can reach the model, cabins, spots and queue through this controller.
    SwitchToState(std::make_unique<States::ToiletInitializeState>());
}

ToiletController::~ToiletController() {
    // The view may already be gone with its scene; the views let go of the models on their own.
    Dispose();
}

Engine::Scene::Transform* ToiletController::Transform() const {
    return &_view->GetTransform();
}

// The first free cabin in the view's order wins: with flags false, true, true it is the second.
// Null means that none is free.
ItemToiletController* ToiletController::GetAvailableCabine() {
    for (const auto& [cabine, isFree] : _cabinesMap) {
        if (isFree) return cabine;
    }
    return nullptr;
}

ToiletController::CabineEntry& ToiletController::Entry(const ItemToiletController* cabine) {
    auto found = std::find_if(_cabinesMap.begin(), _cabinesMap.end(),
                              [cabine](const CabineEntry& entry) { return entry.first == cabine; });
    if (found == _cabinesMap.end()) throw std::invalid_argument("the cabin is not one of this block's");
    return *found;
}

// The flag is kept apart from the cabin's own IsAvailable, which knows only about paper: a cabin
// with paper is still not free while a guest uses it.
void ToiletController::SetCabineAvailable(ItemToiletController* cabine, bool isAvailable) {
    Entry(cabine).second = isAvailable;
}

// Searches by itself because Entry hands out a changeable reference and cannot be called on a
// const block.
bool ToiletController::IsCabineFree(const ItemToiletController* cabine) const {
    for (const auto& [own, isFree] : _cabinesMap) {
        if (own == cabine) return isFree;
    }
    throw std::invalid_argument("the cabin is not one of this block's");
}

// Only the purchase counts for a block; no upgrade rewards are added.
int ToiletController::GetTotalReward() const {
    return _model->PurchaseProgressReward;
}

void ToiletController::SwitchToState(std::unique_ptr<States::ToiletState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void ToiletController::Dispose() {
    // The state goes first, while the cabins it unsubscribes from still exist.
    _stateManager->Dispose();
    // A door waiting to close listens to the timer, which may go before the scene does.
    for (const auto& [cabine, available] : _cabinesMap) {
        if (cabine->View) cabine->View->CloseDoor();
    }
}

}  // namespace Game::Level::Entity::Toilet
