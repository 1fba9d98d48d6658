/*
 * Plays a sound for events of one hotel: Attach subscribes to the game manager, its wallet and, if
 * given, the cash module, and Detach takes the same subscriptions back. Payments and collected
 * cash can come in bursts, so they pass through Due, each with its own last time; the other sounds
 * play at each matching event. Both objects are borrowed and must outlive the attachment, since
 * Detach still reaches into them.
 */
#include "game/Sound/HotelSounds.h"

#include "engine/Audio/AudioService.h"
#include "engine/Time/Clock.h"
#include "game/Managers/GameManager.h"
#include "game/Modules/CashModule/CashModule.h"
#include "game/Sound/GameSounds.h"

namespace Game::Sound {

HotelSounds::HotelSounds(Engine::Audio::AudioService& audio, const Engine::Time::Clock& clock)
    : _audio(audio), _clock(clock) {}

HotelSounds::~HotelSounds() {
    // The events hold this object's address, so none may remain subscribed once it is gone.
    Detach();
}

void HotelSounds::Attach(Managers::GameManager& gameManager, Modules::CashModule::CashModule* cash) {
    // Frees the earlier hotel first; attaching the same one twice would otherwise subscribe each
    // handler twice.
    Detach();
    _gameManager = &gameManager;
    _gameManager->FLY_TO_REMOVE_CASH.Add({this, &HotelSounds::OnPayment});
    _gameManager->ON_ENTITY_PURCHASED.Add({this, &HotelSounds::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Add({this, &HotelSounds::OnPurchased});
    _gameManager->LEVEL_CHANGED.Add({this, &HotelSounds::OnLevelChanged});
    _gameManager->Wallet.ON_CHANGED.Add({this, &HotelSounds::OnWalletChanged});
    _cash = cash;
    if (_cash) _cash->ON_CASH_COLLECTED.Add({this, &HotelSounds::OnCashCollected});
}

void HotelSounds::Detach() {
    if (!_gameManager) return;
    // Mirrors the list in Attach: a subscription added there needs its removal here.
    _gameManager->FLY_TO_REMOVE_CASH.Remove({this, &HotelSounds::OnPayment});
    _gameManager->ON_ENTITY_PURCHASED.Remove({this, &HotelSounds::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Remove({this, &HotelSounds::OnPurchased});
    _gameManager->LEVEL_CHANGED.Remove({this, &HotelSounds::OnLevelChanged});
    _gameManager->Wallet.ON_CHANGED.Remove({this, &HotelSounds::OnWalletChanged});
    if (_cash) _cash->ON_CASH_COLLECTED.Remove({this, &HotelSounds::OnCashCollected});
    _gameManager = nullptr;
    _cash = nullptr;
}

// Answers whether the gap has passed and, only then, moves the last time on. With a gap of 100 and
// a last time of 1000, a call at 1060 is refused and leaves 1000 standing, so 1100 plays: a steady
// stream is thinned, not silenced.
bool HotelSounds::Due(std::int32_t& lastMs, std::int32_t gapMs) {
    const std::int32_t now = _clock.TickCountMs();
    // Unsigned difference: right across the counter's wrap.
    const auto since = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(lastMs));
    // From 2147483600 to the wrapped -2147483646 the difference is 50. A negative one means over
    // 2147483647 ms have passed and counts as due.
    if (since >= 0 && since < gapMs) return false;
    lastMs = now;
    return true;
}

void HotelSounds::OnPayment(glm::vec3) {
    // A gap of 0 lets the first payment through whatever the last time starts as; later ones keep
    // the distance.
    if (Due(_lastPaymentMs, _paymentPlayed ? kPaymentGapMs : 0)) {
        _paymentPlayed = true;
        _audio.PlayOneShot(GameSounds::Payment);
    }
}

void HotelSounds::OnCashCollected(std::int64_t) {
    if (Due(_lastCashMs, _cashPlayed ? kCashGapMs : 0)) {
        _cashPlayed = true;
        _audio.PlayOneShot(GameSounds::Cash);
    }
}

void HotelSounds::OnPurchased(Level::Core::EntityModel*) {
    _audio.PlayOneShot(GameSounds::Purchase);
}

void HotelSounds::OnLevelChanged(int) {
    _audio.PlayOneShot(GameSounds::LevelUp);
}

}  // namespace Game::Sound

namespace Game::Sound {

void HotelSounds::OnWalletChanged(std::int64_t delta, Domain::CashReason reason) {
    // Only gains for these two reasons sound here: a reward of +500 plays, while spending or a
    // gain for another reason stays silent.
    if (delta > 0 && (reason == Domain::CashReason::ShopReward || reason == Domain::CashReason::PublisherReward))
        _audio.PlayOneShot(GameSounds::AdReward);
}

}  // namespace Game::Sound
