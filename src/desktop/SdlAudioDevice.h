#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/Mixer.h"

namespace Desktop {

// Sound through SDL: one mono float stream at the clips' rate, mixed on SDL's audio thread.
class SdlAudioDevice final : public Engine::Audio::AudioDevice {
public:
    // None, with the reason in `why`, when SDL has no usable audio device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& why);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(const Engine::Audio::SoundClip& clip, float gain) override;
    void SetVolume(float volume) override;
    std::string_view Name() const override { return driver_; }

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    Engine::Audio::Mixer mixer_;
    std::uint32_t device_ = 0;
    std::string driver_;
};

}  // namespace Desktop
