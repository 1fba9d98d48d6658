/*
 * Moves money between callers, the wallet and the piles, reporting the amount in the return value.
 * Add, Take and CollectPile reach the wallet through Change, which bounds, saves and then
 * announces; AddFee touches only a pile. Negative amounts are refused by Add and Take, but ignored
 * by AddFee.
 */
#include "game/Domain/Wallet.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/Domain/GameModel.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Domain {

namespace {

void RequireNotNegative(std::int64_t amount, CashReason reason) {
    if (amount < 0)
        throw std::invalid_argument("a " + std::string(ToString(reason)) + " of " + std::to_string(amount) +
                                    " is negative");
}

}  // namespace

std::int64_t Wallet::Cash() const {
    return _model->Cash;
}

// An overflow needs two operands of the same sign, so the sign of b alone tells which limit was
// passed.
std::int64_t Wallet::SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t Wallet::Bounded(std::int64_t before, std::int64_t delta) {
    const std::int64_t sum = SaturatingAdd(before, delta);
    // Money stops at what a save holds; an amount already beyond it (set by hand) does not grow.
    if (delta > 0 && sum > GameModel::kMaxSavedCash) return std::max(before, GameModel::kMaxSavedCash);
    return sum;
}

std::int64_t Wallet::Add(std::int64_t amount, CashReason reason) {
    RequireNotNegative(amount, reason);
    return Change(amount, reason);
}

// Asking for 30 with 20 in the wallet calls Change(-20), which returns -20, so the caller gets 20.
std::int64_t Wallet::Take(std::int64_t amount, CashReason reason) {
    RequireNotNegative(amount, reason);
    // A wallet below 0 (an old or edited save) gives nothing.
    const std::int64_t available = _model->Cash > 0 ? _model->Cash : 0;
    return -Change(-(amount < available ? amount : available), reason);
}

// Works with the difference that was really applied: adding 20 when the wallet is 5 below its
// limit saves, announces and returns 5. The save comes first, so listeners run after the new
// amount was handed to the store.
std::int64_t Wallet::Change(std::int64_t delta, CashReason reason) {
    const std::int64_t before = _model->Cash;
    _model->Cash = Bounded(before, delta);
    const std::int64_t applied = _model->Cash - before;
    if (applied == 0) return 0;
    _model->Save();
    _model->SetChanged();
    ON_CHANGED.Invoke(applied, reason);
    return applied;
}

std::int64_t Wallet::AddFee(Level::Core::EntityModel& pile, std::int64_t amount) {
    if (amount <= 0) return 0;
    const std::int64_t before = pile.Cash;
    pile.Cash = Bounded(before, amount);
    pile.SetChanged();
    _model->SavePlaceCash(pile.ID, pile.Cash);
    return pile.Cash - before;
}

std::int64_t Wallet::CollectPile(Level::Core::EntityModel& pile) {
    const std::int64_t amount = pile.Cash;
    if (amount < 1) return 0;
    pile.Cash = 0;
    _model->SavePlaceCash(pile.ID, 0);
    pile.SetChanged();
    Change(amount, CashReason::PileCollected);
    return amount;
}

}  // namespace Game::Domain
