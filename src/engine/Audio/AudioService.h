#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/SoundClip.h"

namespace Engine::Audio {

// The platform's sound: named one-shot clips, a global volume 0..1 and the player's sound switch.
// Without a device (headless, no sound card) everything goes to a silent one.
class AudioService {
public:
    AudioService();
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // None gives the silent device back.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *device_; }

    // Clamped to 0..1; anything that is not a number counts as 0.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // The player's switch: off silences every sound whatever the volume says, so that code that
    // mutes for a while and sets the volume back cannot switch the sound on again.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // What the device is given: the volume, or 0 when switched off.
    float EffectiveVolume() const { return enabled_ ? volume_ : 0.0f; }

    // A clip under its name; false, keeping the first, when the name is taken.
    bool AddClip(SoundClip clip);
    bool HasClip(std::string_view name) const;
    // Plays a clip once; an unknown name is logged once and then ignored.
    void PlayOneShot(std::string_view name, float gain = 1.0f);
    // How often each clip was asked for (also while muted), for run reports.
    const std::map<std::string, int, std::less<>>& Played() const { return played_; }

    // The clip every pressed button plays; empty for none.
    void SetClickSound(std::string name) { clickSound_ = std::move(name); }
    void PlayClick();

private:
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
    std::map<std::string, int, std::less<>> played_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::string clickSound_;
    float volume_ = 1.0f;
    bool enabled_ = true;
    // Last: it goes before the clips it may still be playing.
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace Engine::Audio
