#pragma once

#include <string_view>

#include "engine/Audio/SoundClip.h"

namespace Engine::Audio {

// Where sounds are heard. Clips given to Play outlive the device (the audio service owns both and
// lets the device go first).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts a clip over whatever plays already; gain 0..1.
    virtual void Play(const SoundClip& clip, float gain) = 0;
    // The master level every sound is multiplied by, 0..1.
    virtual void SetVolume(float volume) = 0;
    // For the log: "none", "pulseaudio", "disk", ...
    virtual std::string_view Name() const = 0;
};

}  // namespace Engine::Audio
