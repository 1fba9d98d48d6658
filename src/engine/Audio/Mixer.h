#pragma once

#include <cstddef>
#include <vector>

#include "engine/Audio/SoundClip.h"

namespace Engine::Audio {

// Adds the sounds that are playing into one mono stream. Not locked: a device that mixes on its own
// thread guards every call.
class Mixer {
public:
    explicit Mixer(std::size_t maxVoices = 16);

    // A full mixer drops its oldest sound for the new one.
    void Play(const SoundClip& clip, float gain);
    void SetVolume(float volume) { volume_ = volume; }
    float Volume() const { return volume_; }
    // Writes `frames` samples (overwriting `out`), each sum clipped to -1..1, and forgets the sounds
    // that have ended.
    void Mix(float* out, std::size_t frames);
    std::size_t Playing() const { return voices_.size(); }

private:
    struct Voice {
        const SoundClip* clip;
        std::size_t position;
        float gain;
    };
    std::vector<Voice> voices_;
    std::size_t maxVoices_;
    float volume_ = 1.0f;
};

}  // namespace Engine::Audio
