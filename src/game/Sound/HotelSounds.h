#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "game/Domain/CashReason.h"

namespace Engine::Audio {
class AudioService;
}
namespace Engine::Time {
class Clock;
}
namespace Game::Level::Core {
class EntityModel;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Modules::CashModule {
class CashModule;
}

namespace Game::Sound {

// The sounds of play: cash picked up, each payment step, a purchase or upgrade, a new hotel level,
// cash paid for a watched ad.
// Payment steps come every frame and piles are emptied ten times a second: those two sounds are
// spaced out so that they tick instead of buzzing.
class HotelSounds final {
public:
    HotelSounds(Engine::Audio::AudioService& audio, const Engine::Time::Clock& clock);
    ~HotelSounds();
    HotelSounds(const HotelSounds&) = delete;
    HotelSounds& operator=(const HotelSounds&) = delete;

    // Listens to one hotel; the cash module may be missing. A hotel attached before is let go first.
    void Attach(Managers::GameManager& gameManager, Modules::CashModule::CashModule* cash);
    void Detach();

    static constexpr std::int32_t kPaymentGapMs = 80;
    static constexpr std::int32_t kCashGapMs = 100;

private:
    void OnPayment(glm::vec3 flyTo);
    void OnCashCollected(std::int64_t amount);
    void OnPurchased(Level::Core::EntityModel* model);
    void OnLevelChanged(int lvl);
    void OnWalletChanged(std::int64_t delta, Domain::CashReason reason);
    // True, and the time noted, when `gapMs` have passed since the sound last played.
    bool Due(std::int32_t& lastMs, std::int32_t gapMs);

    Engine::Audio::AudioService& _audio;
    const Engine::Time::Clock& _clock;
    Managers::GameManager* _gameManager = nullptr;
    Modules::CashModule::CashModule* _cash = nullptr;
    std::int32_t _lastPaymentMs = 0;
    std::int32_t _lastCashMs = 0;
    bool _paymentPlayed = false;
    bool _cashPlayed = false;
};

}  // namespace Game::Sound
