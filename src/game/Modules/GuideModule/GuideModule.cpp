/*
 * Picks the first of the four steps that is neither done nor without a spot, and puts the arrow
 * over that spot. The tick repeats the search at intervals, while events from the game manager,
 * the rooms and the two attached modules set bits in `_done`, which is saved with each new bit.
 * Attach may come before or after Initialize, since it moves live listeners to the new modules.
 * Once the last bit is set the module stops listening and hides the arrow for good.
 */
#include "game/Modules/GuideModule/GuideModule.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Render/GuideArrow.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Core/Timer.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Reception/ItemReceptionController.h"
#include "game/Level/Entity/Reception/ReceptionController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/CashModule/CashModule.h"
#include "game/Modules/ReceptionModule/ReceptionModule.h"

namespace Game::Modules::GuideModule {

namespace {

// One bit per step, so four steps give (1 << 4) - 1 = 15.
constexpr int kAllDone = (1 << GuideModule::kSteps) - 1;

// What a sign still asks for: its price until bought, then its next level's.
std::int64_t PriceOf(const Level::Core::EntityModel& model) {
    // A result of 0 means there is nothing left to buy, and the Sign step skips such a sign.
    if (!model.IsPurchased) return model.PricePurchase;
    return model.IsMaxed ? 0 : model.PriceUpdate;
}

}  // namespace

// If Subscribe never ran, or Dispose came first, this returns at once and touches neither the
// timer nor the game manager.
GuideModule::~GuideModule() {
    Unsubscribe();
}

// Throws when the view has no arrow object. The component is added on the first call that finds
// none, and later calls return that same one.
Engine::Render::GuideArrow& GuideModule::Arrow() const {
    if (!_view->_arrow) throw std::logic_error("GuideModuleView " + _view->Owner().Path() + " has no arrow");
    auto* arrow = _view->_arrow->GetComponent<Engine::Render::GuideArrow>();
    if (!arrow) arrow = &_view->_arrow->AddComponent<Engine::Render::GuideArrow>();
    return *arrow;
}

void GuideModule::Initialize() {
    auto& store = _gameManager->Model.Store();
    // The mask drops stored bits that belong to no step; otherwise `_done` could never equal
    // `kAllDone`. With no key and no progress it stays 0 and the guide starts from the desk.
    if (store.HasKey(kDoneKey))
        _done = static_cast<int>(store.GetInt(kDoneKey)) & kAllDone;
    else if (_gameManager->Model.LoadProgress() > 0)
        _done = kAllDone;
    // Hidden before the early return, so a finished guide leaves no arrow in the scene.
    Arrow().SetEnabled(false);
    if (_done == kAllDone) return;
    Subscribe();
    FindTarget();
}

void GuideModule::Attach(ReceptionModule::ReceptionModule* reception, CashModule::CashModule* cash) {
    // Listeners must leave the old modules while the pointers still lead to them. Before
    // Initialize nothing is subscribed, so the pointers are just stored for the Subscribe to come.
    const bool wasSubscribed = _subscribed;
    Unsubscribe();
    _reception = reception;
    _cash = cash;
    if (wasSubscribed) Subscribe();
}

void GuideModule::Subscribe() {
    // The flag keeps a second call from adding each listener twice. Unsubscribe must mirror this
    // list entry by entry.
    if (_subscribed) return;
    _subscribed = true;
    _timer->TICK.Add({this, &GuideModule::OnTick});
    _gameManager->ON_ENTITY_PURCHASED.Add({this, &GuideModule::OnEntityPurchased});
    _gameManager->AREA_PURCHASED.Add({this, &GuideModule::OnAreaPurchased});
    for (auto* room : _gameManager->Rooms) room->ON_CLEANED.Add({this, &GuideModule::OnCleaned});
    if (_reception) _reception->ON_CUSTOMER_CHECKED_IN.Add({this, &GuideModule::OnCheckedIn});
    if (_cash) _cash->ON_CASH_COLLECTED.Add({this, &GuideModule::OnCashCollected});
}

void GuideModule::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _timer->TICK.Remove({this, &GuideModule::OnTick});
    _gameManager->ON_ENTITY_PURCHASED.Remove({this, &GuideModule::OnEntityPurchased});
    _gameManager->AREA_PURCHASED.Remove({this, &GuideModule::OnAreaPurchased});
    for (auto* room : _gameManager->Rooms) room->ON_CLEANED.Remove({this, &GuideModule::OnCleaned});
    if (_reception) _reception->ON_CUSTOMER_CHECKED_IN.Remove({this, &GuideModule::OnCheckedIn});
    if (_cash) _cash->ON_CASH_COLLECTED.Remove({this, &GuideModule::OnCashCollected});
}

void GuideModule::Dispose() {
    // Comes before the pointers are cleared, because Unsubscribe reaches the two modules through
    // them.
    Unsubscribe();
    // Arrow() throws without an arrow object, so the check lets a view without one be disposed.
    if (_view->_arrow) Arrow().SetEnabled(false);
    _reception = nullptr;
    _cash = nullptr;
}

void GuideModule::MarkDone(Step step) {
    // With Desk and Cash done `_done` is 3; Clean adds 1 << 3 = 8 and makes it 11. A repeated
    // event finds its bit set and returns without writing to the store.
    const int bit = 1 << static_cast<int>(step);
    if (_done & bit) return;
    _done |= bit;
    _gameManager->Model.Store().SetInt(kDoneKey, _done);
    if (_done == kAllDone) {
        Unsubscribe();
        _current.reset();
        _target.reset();
        Arrow().SetEnabled(false);
        return;
    }
    // Searches at once instead of waiting for the tick, so the arrow leaves the finished step's
    // spot immediately.
    FindTarget();
}

// Returns the chosen spot for one step, or nothing when no item qualifies. It changes no state;
// FindTarget decides what to do with the result.
std::optional<glm::vec3> GuideModule::SpotOf(Step step) const {
    const auto* player = _gameManager->Player;
    // Without a player, distances are measured from the world origin.
    const glm::vec3 from = player ? player->View().GetTransform().Position() : glm::vec3(0.0f);
    std::optional<glm::vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    // Distance is squared and taken in x and z only, so height does not count: an item 3 away in x
    // and 4 in z scores 25. On a tie the item considered first wins.
    const auto consider = [&](const Level::Core::ItemController& item) {
        if (!item.Transform()) return;
        const glm::vec3 at = item.Transform()->Position();
        const glm::vec3 d = at - from;
        // The spot shown stays while it is still one: an arrow that hops to whatever lies nearest
        // as the player walks reads as random.
        const bool shown = _current == step && _target && glm::distance(*_target, at) < 1e-3f;
        const float distance = shown ? -1.0f : d.x * d.x + d.z * d.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    };
    switch (step) {
        case Step::Desk: {
            // The desk can only check a guest in while a room is ready for one (or held for the guest
            // being served); until then the room is the place to go.
            const auto& rooms = _gameManager->Rooms;
            // ReceptionModule marks a room unavailable when it reserves it, so a hotel whose one
            // free room is held at a desk passes only through the ItemsMap check below.
            bool roomReady =
                std::any_of(rooms.begin(), rooms.end(), [](const auto* room) { return room->IsAvailable(); });
            if (_reception)
                for (const auto& [desk, held] : _reception->ItemsMap()) roomReady = roomReady || held;
            if (auto* reception = _gameManager->Reception; reception && roomReady && !reception->Items().empty())
                consider(*reception->Items().front());
            break;
        }
        case Step::Cash:
            // Reception, room and toilet piles compete by distance alone; a pile below 1 is left
            // out.
            if (auto* reception = _gameManager->Reception; reception && reception->Model().Cash >= 1)
                consider(reception->ItemCashPile());
            for (auto* room : _gameManager->Rooms)
                if (room->Model().Cash >= 1) consider(room->ItemCashPile());
            for (auto* toilet : _gameManager->Toilets)
                if (toilet->Model().Cash >= 1) consider(toilet->ItemCashPile());
            break;
        case Step::Sign: {
            // Only a sign the wallet can pay in full: walking to one that takes the last coins and
            // still wants more teaches nothing.
            const auto& items = _gameManager->Items();
            const std::int64_t cash = _gameManager->Model.Cash;
            // A sign must also be in the game manager's item list, compared by address. With 100
            // in the wallet a price of 100 passes and 101 does not.
            const auto offer = [&](Level::Core::ItemController& item, const Level::Core::EntityModel& model) {
                const std::int64_t price = PriceOf(model);
                if (price > 0 && price <= cash && std::find(items.begin(), items.end(), &item) != items.end())
                    consider(item);
            };
            for (auto* room : _gameManager->Rooms) offer(room->ItemBuyUpdate(), room->Model());
            for (auto* toilet : _gameManager->Toilets) offer(toilet->ItemBuyUpdate(), toilet->Model());
            for (const auto& [level, area] : _gameManager->AreasMap)
                if (!area->Model().IsLocked) offer(area->ItemBuyUpdate(), area->Model());
            break;
        }
        case Step::Clean:
            for (const auto* item : _gameManager->Items())
                if (item->Type() == Domain::ItemType::Clean) consider(*item);
            break;
    }
    return best;
}

// Steps are tried in enum order and the loop ends at the first spot. With Desk done, no cash lying
// about and a sign for 50 against a wallet of 80, `_current` becomes Sign.
void GuideModule::FindTarget() {
    _current.reset();
    _target.reset();
    for (int i = 0; i < kSteps && !_target; ++i) {
        const auto step = static_cast<Step>(i);
        if (IsDone(step)) continue;
        if (auto spot = SpotOf(step)) {
            _current = step;
            _target = spot;
        }
    }
    Engine::Render::GuideArrow& arrow = Arrow();
    arrow.SetEnabled(_target.has_value());
    // With no target the arrow is only switched off and keeps its last position.
    if (_target) _view->_arrow->GetTransform().SetPosition(*_target);
}

void GuideModule::OnTick() {
    // A search at time 10.0 sets the next for 10.2, and ticks in between return here.
    if (_timer->Time() < _nextFind) return;
    _nextFind = _timer->Time() + _findRate;
    FindTarget();
}

// Check-ins at a staffed desk count too, since ReceptionModule raises the same event for them.
void GuideModule::OnCheckedIn(Level::Units::UnitController*, Level::Entity::Room::RoomController*) {
    MarkDone(Step::Desk);
}

void GuideModule::OnCashCollected(std::int64_t) {
    MarkDone(Step::Cash);
}

void GuideModule::OnCleaned(Level::Entity::Room::RoomController*) {
    MarkDone(Step::Clean);
}

// Shares the Sign bit with OnAreaPurchased, so whichever event comes first ends the step.
void GuideModule::OnEntityPurchased(Level::Core::EntityModel*) {
    MarkDone(Step::Sign);
}

void GuideModule::OnAreaPurchased(Level::Entity::Area::AreaController*) {
    MarkDone(Step::Sign);
}

}  // namespace Game::Modules::GuideModule
