/*
 * Looks clips up by name and passes them to a device, with a silent one in place whenever no other
 * is given, so the methods need no null check. Volume and switch are kept here and reach the
 * device as one level, sent again when either of them or the device changes.
 */
#include "engine/Audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/NullAudioDevice.h"
#include "engine/Core/Log.h"

namespace Engine::Audio {

AudioService::AudioService() : device_(std::make_unique<NullAudioDevice>()) {}

AudioService::~AudioService() {
    device_.reset();
}

void AudioService::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    device_->SetVolume(EffectiveVolume());
}

void AudioService::SetVolume(float volume) {
    // std::clamp would let NaN through, hence the separate test.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    device_->SetVolume(EffectiveVolume());
}

void AudioService::SetEnabled(bool enabled) {
    enabled_ = enabled;
    device_->SetVolume(EffectiveVolume());
}

bool AudioService::AddClip(SoundClip clip) {
    // Never replaced: the device may be playing the clip held now.
    if (HasClip(clip.name)) return false;
    // The clip is moved from in the emplace call, so its name has to be copied before.
    std::string name = clip.name;
    clips_.emplace(std::move(name), std::make_unique<SoundClip>(std::move(clip)));
    return true;
}

bool AudioService::HasClip(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

void AudioService::PlayOneShot(std::string_view name, float gain) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        // The insert succeeds only for a new name, which limits the warning to the first request.
        if (reportedMissing_.insert(std::string(name)).second)
            Core::Log::Warning("no sound named '" + std::string(name) + "'");
        return;
    }
    auto count = played_.find(name);
    if (count == played_.end()) count = played_.emplace(std::string(name), 0).first;
    ++count->second;
    device_->Play(*it->second, std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f));
}

void AudioService::PlayClick() {
    if (!clickSound_.empty()) PlayOneShot(clickSound_);
}

}  // namespace Engine::Audio
