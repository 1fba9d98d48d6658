#pragma once

#include <string_view>

namespace Engine::Audio {
class AudioService;
}
namespace Engine::Store {
class KeyValueStore;
}

namespace Game::Sound {

// The game's sounds, made from tones when the game starts.
class GameSounds {
public:
    static constexpr std::string_view Cash = "cash";
    static constexpr std::string_view Payment = "payment";
    static constexpr std::string_view Purchase = "purchase";
    static constexpr std::string_view LevelUp = "level_up";
    static constexpr std::string_view AdReward = "ad_reward";
    static constexpr std::string_view Button = "button";
    static constexpr std::string_view Approve = "approve";

    // Adds the sounds the service lacks, makes every button click and applies the saved switch.
    // (The switch itself is Domain::SoundSwitch.)
    static void Install(Engine::Audio::AudioService& audio, const Engine::Store::KeyValueStore& store);
};

}  // namespace Game::Sound
