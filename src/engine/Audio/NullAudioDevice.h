#pragma once

#include "engine/Audio/AudioDevice.h"

namespace Engine::Audio {

// Headless runs and machines without sound: every sound is taken and nothing is heard.
class NullAudioDevice final : public AudioDevice {
public:
    void Play(const SoundClip&, float) override { ++plays_; }
    void SetVolume(float volume) override { volume_ = volume; }
    std::string_view Name() const override { return "none"; }

    int Plays() const { return plays_; }
    float Volume() const { return volume_; }

private:
    int plays_ = 0;
    float volume_ = 1.0f;
};

}  // namespace Engine::Audio
