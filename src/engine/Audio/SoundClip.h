#pragma once

#include <string>
#include <vector>

namespace Engine::Audio {

// A short mono sound held in memory, samples in -1..1.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace Engine::Audio
