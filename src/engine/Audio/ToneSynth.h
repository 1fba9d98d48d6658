#pragma once

#include <initializer_list>
#include <string>

#include "engine/Audio/SoundClip.h"

namespace Engine::Audio {

// Builds short sounds from tones, so that the game ships no sound files.
class ToneSynth {
public:
    enum class Wave { Sine, Triangle, Square, Noise };

    // One tone: its pitch glides from startHz to endHz; a level of 0 is a rest.
    struct Tone {
        float startHz;
        float endHz;
        float seconds;
        Wave wave = Wave::Sine;
        float level = 0.5f;
    };

    // The tones one after another, each with a few milliseconds of fade in and an exponential fade
    // out, so that no tone clicks.
    static SoundClip Build(std::string name, std::initializer_list<Tone> tones);
};

}  // namespace Engine::Audio
