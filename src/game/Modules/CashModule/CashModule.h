#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Core/Timer.h"
#include "game/Level/Cash/CashController.h"
#include "game/Level/Cash/CashPileController.h"
#include "game/Level/Cash/CashPileView.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/CashModule/CashModuleView.h"
#include "game/Modules/Module.h"

namespace Game::Level::Core {
class EntityModel;
class ItemController;
}  // namespace Game::Level::Core

namespace Game::Modules::CashModule {

// The cash of the level: the piles beside the places, the packs flying into them and out to the
// player, and the check that empties a pile into the wallet when the player comes near. Only that
// transfer changes the game; the flights are for show.
class CashModule : public Module<CashModuleView> {
public:
    explicit CashModule(CashModuleView* view) : Module(view) {}
    ~CashModule() override;

    // The places must exist: their piles are registered here.
    void Initialize() override;
    void Dispose() override;

    // Binds the pile to its place's model and registers its spot with the game manager.
    void AddCashPile(Level::Cash::CashPileView* view, Level::Core::ItemController* itemCashPile,
                     Level::Core::EntityModel* model);
    // Raised with the amount each time a pile is emptied into the wallet.
    Core::Observer::OneListener<std::int64_t> ON_CASH_COLLECTED;

    // Empties the pile of this spot into the wallet.
    void PlayerOnItem(Level::Core::ItemController* item);
    // A new pack from the pool at `position`, owned by the module until it is removed.
    Level::Cash::CashController* Cash(glm::vec3 position);

    // The packs flying from their piles to the player.
    const std::vector<Level::Cash::CashController*>& TempCashes() const { return _tempCashes; }
    // Packs alive: resting, flying or landed but not yet given back.
    int CountCashes() const { return static_cast<int>(_cashes.size()); }

private:
    static constexpr float _heightAbovePile = 3.0f;
    static constexpr float _heightAbovePlayer = 1.5f;
    static constexpr float _cashFlyToRemoveRate = 0.1f;
    static constexpr float _checkPlayerOnItemRate = 0.1f;

    void OnTick();
    void CashFlyToPile(Level::Cash::CashPileView* view, glm::vec3 endPosition);
    void CashFlyToPlayer(Level::Cash::CashPileView* cashPileView, int index);
    void CashFlyToRemove(glm::vec3 endPosition);
    void OnRemoveCash(Level::Cash::CashController* cash);
    void DropCash(Level::Cash::CashController* cash);
    void FreeRemoved();

    Managers::GameManager* _gameManager = nullptr;
    Core::Inject::Context* _context = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
    BELLHOP_INJECT(Module<CashModuleView>, &CashModule::_gameManager, &CashModule::_context,
                   &CashModule::_timer, &CashModule::_config)

    std::map<Level::Cash::CashPileView*, std::unique_ptr<Level::Cash::CashPileController>> _cashPilesMap;
    // In registration order.
    std::vector<std::pair<Level::Core::ItemController*, Level::Cash::CashPileView*>> _itemsMap;
    std::vector<Level::Cash::CashController*> _tempCashes;
    std::vector<std::unique_ptr<Level::Cash::CashController>> _cashes;
    // Removed packs wait here for the next tick: they are removed from inside their own events.
    std::vector<std::unique_ptr<Level::Cash::CashController>> _removed;
    float _cashFlyToRemoveTimer = 0.0f;
    float _checkPlayerOnItemTime = 0.0f;
    float _cashPileRadius = 0.0f;
    bool _initialized = false;
};

}  // namespace Game::Modules::CashModule
