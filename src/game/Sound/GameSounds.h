#pragma once

#include <string_view>

namespace Engine::Audio {
class AudioService;
}
namespace Engine::Store {
class KeyValueStore;
}

namespace Game::Sound {

// The game's sounds, made from tones when the game starts, and the player's sound switch.
class GameSounds {
public:
    static constexpr std::string_view Cash = "cash";
    static constexpr std::string_view Payment = "payment";
    static constexpr std::string_view Purchase = "purchase";
    static constexpr std::string_view LevelUp = "level_up";
    static constexpr std::string_view AdReward = "ad_reward";
    static constexpr std::string_view Button = "button";
    static constexpr std::string_view Approve = "approve";

    // The saved switch, 1 on and 0 off; missing reads as on.
    static constexpr std::string_view SoundOnKey = "SoundOn";

    // Adds the sounds the service lacks, makes every button click and applies the saved switch.
    static void Install(Engine::Audio::AudioService& audio, const Engine::Store::KeyValueStore& store);
    static bool IsSoundOn(const Engine::Store::KeyValueStore& store);
    // Saves the switch and applies it at once.
    static void SetSoundOn(Engine::Audio::AudioService& audio, Engine::Store::KeyValueStore& store, bool on);
};

}  // namespace Game::Sound
