/*
 * Registers a cash pile for the reception, the rooms and the toilet blocks, and empties a pile
 * into the wallet when a periodic check finds the player near its spot. The pile views ask for
 * flying packs through events; each pack borrows its view from the pool and is owned by _cashes,
 * while a view's list and _tempCashes hold plain pointers to it. A finished pack moves from
 * _cashes to _removed and is destroyed on a later tick. Dispose undoes the subscriptions and
 * registrations and frees the packs.
 */
#include "game/Modules/CashModule/CashModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Cash/CashView.h"
#include "game/Level/Core/EntityModel.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Reception/ReceptionView.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Logger/Log.h"

namespace Game::Modules::CashModule {

using Level::Cash::CashController;
using Level::Cash::CashPileView;

CashModule::~CashModule() = default;

namespace {

// The pile's view on the object a place names; a place without one keeps its takings unseen.
CashPileView* PileViewOn(Engine::Scene::GameObject* object, const std::string& id) {
    CashPileView* view = object ? object->GetComponent<CashPileView>() : nullptr;
    if (!view) Logger::Log::Error("CashModule: " + id + " has no CashPileView; its cash cannot be collected");
    return view;
}

}  // namespace

void CashModule::Initialize() {
    _cashPileRadius = _config->CashPileRadius;
    // Reception, rooms, then toilet blocks: the order in which piles are emptied in one check.
    if (auto* reception = _gameManager->Reception) {
        auto& model = reception->Model();
        if (auto* view = PileViewOn(reception->View().CashPileView(), model.ID))
            AddCashPile(view, &reception->ItemCashPile(), &model);
    }
    for (auto* room : _gameManager->Rooms) {
        auto& model = room->Model();
        if (auto* view = PileViewOn(room->View().CashPileView(), model.ID))
            AddCashPile(view, &room->ItemCashPile(), &model);
    }
    for (auto* toilet : _gameManager->Toilets) {
        auto& model = toilet->Model();
        if (auto* view = PileViewOn(toilet->View().CashPileView(), model.ID))
            AddCashPile(view, &toilet->ItemCashPile(), &model);
    }
    _gameManager->FLY_TO_REMOVE_CASH.Add({this, &CashModule::CashFlyToRemove});
    _timer->TICK.Add({this, &CashModule::OnTick});
    _initialized = true;
}

void CashModule::AddCashPile(CashPileView* view, Level::Core::ItemController* itemCashPile,
                             Level::Core::EntityModel* model) {
    if (view == nullptr || itemCashPile == nullptr || model == nullptr)
        throw std::invalid_argument("a cash pile needs its view, its spot and its model");
    // Both listeners must be in place before the controller below is made, because the packs it
    // shows for a saved amount are requested through these events.
    view->CASH_FLY_TO_PILE.Add({this, &CashModule::CashFlyToPile});
    view->CASH_FLY_TO_PLAYER.Add({this, &CashModule::CashFlyToPlayer});
    // Binding shows an amount loaded from the saved game at once: its packs drop in at level start.
    _cashPilesMap[view] = std::make_unique<Level::Cash::CashPileController>(view, model);
    // The spot is paired with its view here, and _cashPilesMap leads from the view to the model;
    // PlayerOnItem follows both steps to find the money.
    _itemsMap.emplace_back(itemCashPile, view);
    _gameManager->AddItem(itemCashPile);
}

void CashModule::OnTick() {
    FreeRemoved();
    const float now = _timer->Time();
    if (now < _checkPlayerOnItemTime) return;
    // The next check is counted from now, not from the time it was due, so a long frame causes one
    // check and no catching up: a check at 5.03 puts the next at about 5.13.
    _checkPlayerOnItemTime = now + _checkPlayerOnItemRate;
    const glm::vec3 player = _gameManager->Player->Transform()->Position();
    for (const auto& [item, view] : _itemsMap) {
        // The distance is taken in all three axes, so height counts too, and a player exactly at
        // the radius is still outside. Spots that overlap are all emptied in the same check.
        if (glm::distance(item->Transform()->Position(), player) < _cashPileRadius) PlayerOnItem(item);
    }
}

void CashModule::PlayerOnItem(Level::Core::ItemController* item) {
    auto entry =
        std::find_if(_itemsMap.begin(), _itemsMap.end(), [item](const auto& e) { return e.first == item; });
    if (entry == _itemsMap.end()) return;
    Level::Core::EntityModel& model = *_cashPilesMap.at(entry->second)->Model();
    const std::int64_t amount = _gameManager->Wallet.CollectPile(model);
    // The check comes round again while the player stands by an empty pile, so a result below 1
    // must not raise the event.
    if (amount < 1) return;
    ON_CASH_COLLECTED.Invoke(amount);
}

CashController* CashModule::Cash(glm::vec3 position) {
    auto* view = _view->Get<Level::Cash::CashView>();
    if (view == nullptr) throw std::logic_error("the cash pool gives no pack: its template has no CashView");
    // The pointer handed out stays valid when _cashes grows, because only the owning unique_ptr
    // moves and not the pack itself.
    _cashes.push_back(std::make_unique<CashController>(view, position, *_context));
    return _cashes.back().get();
}

void CashModule::CashFlyToPile(CashPileView* view, glm::vec3 endPosition) {
    CashController* cash = Cash(view->GetTransform().Position() + glm::vec3(0.0f, _heightAbovePile, 0.0f));
    cash->FlyToPile(endPosition);
    // New packs go to the end of the view's list; the index CashFlyToPlayer receives refers to
    // positions in this list.
    view->Cashes().push_back(cash);
    cash->REMOVE_CASH.Add({this, &CashModule::OnRemoveCash});
}

// Moves a pack from the pile's list to _tempCashes without changing its owner. The REMOVE_CASH
// listener added in CashFlyToPile stays on it and retires it later. An index outside the list is
// ignored.
void CashModule::CashFlyToPlayer(CashPileView* cashPileView, int index) {
    auto& cashes = cashPileView->Cashes();
    if (index < 0 || index >= static_cast<int>(cashes.size())) return;
    CashController* cash = cashes[static_cast<std::size_t>(index)];
    // A pack still dropping in turns round from where it is.
    cash->FlyToPlayer();
    // Later packs shift down by one: after index 1 of four packs is erased, the pack that was at 2
    // is at 1.
    cashes.erase(cashes.begin() + index);
    _tempCashes.push_back(cash);
}

void CashModule::CashFlyToRemove(glm::vec3 endPosition) {
    // Counted per payment, not per frame: one pack about every 0.1 s however fast the payments.
    _cashFlyToRemoveTimer += _timer->DeltaTime();
    // With one payment per frame of 0.04 s the sums are 0.04, 0.08 and 0.12, so the third payment
    // shows a pack. The reset drops the surplus 0.02 instead of carrying it over.
    if (_cashFlyToRemoveTimer < _cashFlyToRemoveRate) return;
    _cashFlyToRemoveTimer = 0.0f;
    const glm::vec3 start =
        _gameManager->Player->Transform()->Position() + glm::vec3(0.0f, _heightAbovePlayer, 0.0f);
    CashController* cash = Cash(start);
    cash->FlyToRemove(endPosition);
    cash->REMOVE_CASH.Add({this, &CashModule::OnRemoveCash});
}

void CashModule::OnRemoveCash(CashController* cash) {
    cash->REMOVE_CASH.Remove({this, &CashModule::OnRemoveCash});
    DropCash(cash);
}

void CashModule::DropCash(CashController* cash) {
    _view->Release(cash->View());
    cash->Dispose();
    // Finds nothing for a pack that did not fly from a pile to the player, such as one made by
    // CashFlyToRemove.
    std::erase(_tempCashes, cash);
    auto owned =
        std::find_if(_cashes.begin(), _cashes.end(), [cash](const auto& c) { return c.get() == cash; });
    if (owned == _cashes.end()) return;
    // Ownership moves on instead of ending here, because OnRemoveCash runs inside this pack's own
    // REMOVE_CASH; destroying the pack now would free the event while it is being raised.
    _removed.push_back(std::move(*owned));
    _cashes.erase(owned);
}

void CashModule::FreeRemoved() {
    _removed.clear();
}

void CashModule::Dispose() {
    // A second call, or one without a finished Initialize, returns here.
    if (!_initialized) return;
    _initialized = false;
    _gameManager->FLY_TO_REMOVE_CASH.Remove({this, &CashModule::CashFlyToRemove});
    _timer->TICK.Remove({this, &CashModule::OnTick});
    // The pointer lists in the views and in _tempCashes are walked while _cashes still owns the
    // packs; clearing the owners first would leave these loops with dangling pointers.
    for (auto& [view, pile] : _cashPilesMap) {
        view->CASH_FLY_TO_PILE.Remove({this, &CashModule::CashFlyToPile});
        view->CASH_FLY_TO_PLAYER.Remove({this, &CashModule::CashFlyToPlayer});
        for (CashController* cash : view->Cashes()) {
            cash->REMOVE_CASH.Remove({this, &CashModule::OnRemoveCash});
            cash->Dispose();
        }
        view->Cashes().clear();
        // The places' models go with the level; the views must not keep watching them.
        view->SetModel(nullptr);
    }
    for (CashController* cash : _tempCashes) {
        cash->REMOVE_CASH.Remove({this, &CashModule::OnRemoveCash});
        cash->Dispose();
    }
    _tempCashes.clear();
    for (const auto& [item, view] : _itemsMap) _gameManager->RemoveItem(item);
    _itemsMap.clear();
    _cashPilesMap.clear();
    // The pool takes its views back in one call, so the loops above dispose the packs without
    // releasing each view.
    _view->ReleaseAllInstances();
    _cashes.clear();
    _removed.clear();
}

}  // namespace Game::Modules::CashModule
