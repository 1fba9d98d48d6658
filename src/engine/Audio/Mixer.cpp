/*
 * Sums the playing clips into a block of samples, with each voice remembering between Mix calls
 * how far its clip has been read.
 */
#include "engine/Audio/Mixer.h"

#include <algorithm>

namespace Engine::Audio {

Mixer::Mixer(std::size_t maxVoices) : maxVoices_(std::max<std::size_t>(1, maxVoices)) {
    voices_.reserve(maxVoices_);
}

void Mixer::Play(const SoundClip& clip, float gain) {
    if (clip.samples.empty()) return;
    // Voices stay in the order they were started, so the first is the oldest.
    if (voices_.size() >= maxVoices_) voices_.erase(voices_.begin());
    voices_.push_back({&clip, 0, gain});
}

void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = voice.clip->samples;
        const std::size_t n = std::min(frames, samples.size() - voice.position);
        const float level = voice.gain * volume_;
        for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i] * level;
        voice.position += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
    // Clipped only after the voices are summed: 0.8 + 0.7 - 0.6 gives 0.9, where clipping at each
    // step would give 0.4.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine::Audio
