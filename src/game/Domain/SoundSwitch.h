#pragma once

#include <string_view>

namespace Engine::Audio {
class AudioService;
}
namespace Engine::Store {
class KeyValueStore;
}

namespace Game::Domain {

// The player's sound switch: saved as 1 (on) or 0 (off); missing reads as on.
class SoundSwitch {
public:
    static constexpr std::string_view SoundOnKey = "SoundOn";

    static bool IsSoundOn(const Engine::Store::KeyValueStore& store);
    // Saves the switch and applies it at once.
    static void SetSoundOn(Engine::Audio::AudioService& audio, Engine::Store::KeyValueStore& store, bool on);
};

}  // namespace Game::Domain
