/*
 * Builds a clip by rendering tones one after another, sample by sample, from an oscillator, a
 * pitch glide and a volume envelope. Noise restarts from a fixed seed with each Build, so the same
 * tones give the same samples. The envelope is zero at both ends of a tone, so neighbours join
 * without a jump.
 */
#include "engine/Audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine::Audio {

namespace {

constexpr float kAttackSeconds = 0.004f;

float Oscillator(ToneSynth::Wave wave, double phase, std::uint32_t& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case ToneSynth::Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
        case ToneSynth::Wave::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case ToneSynth::Wave::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case ToneSynth::Wave::Noise:
            // A fixed generator: the same sound on every run.
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2,
            // shifted to -1..1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

}  // namespace

SoundClip ToneSynth::Build(std::string name, std::initializer_list<Tone> tones) {
    SoundClip clip;
    clip.name = std::move(name);
    std::uint32_t noise = 22222u;
    for (const Tone& tone : tones) {
        const auto count = static_cast<std::size_t>(std::max(0.0f, tone.seconds) * SoundClip::kSampleRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SoundClip::kSampleRate;
            // A tone of one sample would otherwise divide by zero.
            const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
            const float hz = tone.startHz + (tone.endHz - tone.startHz) * along;
            // Summed per sample because hz * t would overshoot: a glide from 440 to 880 would end
            // sounding at 1320.
            phase += hz / SoundClip::kSampleRate;
            const float attack = std::min(1.0f, t / kAttackSeconds);
            const float release = std::exp(-3.0f * along) * (1.0f - along);
            clip.samples.push_back(tone.level * attack * release * Oscillator(tone.wave, phase, noise));
        }
    }
    return clip;
}

}  // namespace Engine::Audio
