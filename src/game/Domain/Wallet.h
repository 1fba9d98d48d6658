#pragma once

#include <cstdint>

#include "game/Core/Observer/OneListener.h"
#include "game/Domain/CashReason.h"

namespace Game::Level::Core {
class EntityModel;
}

namespace Game::Domain {

class GameModel;

// The one owner of money in play: the player's wallet (GameModel::Cash) and the places' piles
// (EntityModel::Cash) change only here. Each change is saturating (an amount stops at
// GameModel::kMaxSavedCash, the most a save holds, and never wraps), saved, and announced to the
// model's observers, with its reason.
class Wallet {
public:
    explicit Wallet(GameModel& model) : _model(&model) {}

    std::int64_t Cash() const;

    // Adds a non-negative amount; the wallet stops at the largest 64-bit value. Returns what was
    // added. A negative amount is a programming error (std::invalid_argument).
    std::int64_t Add(std::int64_t amount, CashReason reason);
    // Takes at most `amount` (non-negative) and never more than the wallet holds. Returns what was
    // taken; 0 changes nothing and saves nothing.
    std::int64_t Take(std::int64_t amount, CashReason reason);

    // A fee left in a place's pile, saved under the place's key. Returns what was added; a fee of 0
    // or less (a free room, a misconfigured record) leaves the pile alone.
    std::int64_t AddFee(Level::Core::EntityModel& pile, std::int64_t amount);
    // Moves a pile's whole amount into the wallet. Both saves land in the frame's one commit, so a
    // crash never keeps one without the other. Returns the amount.
    std::int64_t CollectPile(Level::Core::EntityModel& pile);

    // a + b within the 64-bit range.
    static std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
    // before + delta, and for a gain at most GameModel::kMaxSavedCash.
    static std::int64_t Bounded(std::int64_t before, std::int64_t delta);

    // Every change of the wallet (not of the piles): signed amount, reason.
    Core::Observer::OneListener<std::int64_t, CashReason> ON_CHANGED;

private:
    std::int64_t Change(std::int64_t delta, CashReason reason);

    GameModel* _model;
};

}  // namespace Game::Domain
