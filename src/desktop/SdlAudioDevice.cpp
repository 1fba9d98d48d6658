/*
 * Plays clips by mixing them into an SDL device that asks for samples through a callback. Open
 * starts the audio subsystem, opens the device and unpauses it last. From then on the callback and
 * the callers of Play and SetVolume share one mixer, and the device lock keeps them apart.
 */
#include "desktop/SdlAudioDevice.h"

#include <SDL.h>

namespace Desktop {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = Engine::Audio::SoundClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    // About 12 ms: a sound starts within a frame of being asked for.
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Callback;
    // The callback keeps this raw address, so the object must outlive the open device and never
    // move.
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts to what the hardware takes.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device->device_ == 0) {
        why = SDL_GetError();
        // With device_ still 0 the destructor skips its own release, so the subsystem is let go
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "unknown";
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        // Closing ends the callbacks before mixer_ is destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Play(const Engine::Audio::SoundClip& clip, float gain) {
    SDL_LockAudioDevice(device_);
    mixer_.Play(clip, gain);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::SetVolume(float volume) {
    SDL_LockAudioDevice(device_);
    mixer_.SetVolume(volume);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    // SDL holds the device's lock while it calls this.
    static_cast<SdlAudioDevice*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream),
                                                   static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace Desktop
