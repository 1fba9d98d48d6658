/*
 * Follows sound from the service down to single samples. AudioService is tested against a
 * NullAudioDevice, which makes no sound but tells the volume it was given and how often it was
 * asked to play. Mixer is tested by reading the samples it puts out, and ToneSynth by the length,
 * peak and ends of the clip it builds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Audio/AudioService.h"
#include "engine/Audio/Mixer.h"
#include "engine/Audio/NullAudioDevice.h"
#include "engine/Audio/ToneSynth.h"
#include "engine/Core/Log.h"

namespace Engine::Audio {
namespace {

// A flat clip makes each mixed sample a plain sum that can be worked out by hand.
SoundClip Constant(const char* name, float value, std::size_t count) {
    SoundClip clip;
    clip.name = name;
    clip.samples.assign(count, value);
    return clip;
}

// The service owns the device; the raw pointer is taken before the move and is good only until
// another SetDevice. Tests that swap the device ask audio.Device() from then on.
struct Service {
    Service() {
        auto owned = std::make_unique<NullAudioDevice>();
        device = owned.get();
        audio.SetDevice(std::move(owned));
    }
    AudioService audio;
    NullAudioDevice* device = nullptr;
};

TEST(AudioServiceTest, VolumeIsClampedAndTheSwitchMutesWhateverTheVolume) {
    Service s;
    // Not-a-number needs its own case: it compares false with both bounds, so a plain clamp would
    // pass it on to the device.
    const struct {
        float given;
        float kept;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        s.audio.SetVolume(c.given);
        EXPECT_EQ(s.audio.Volume(), c.kept) << c.given;
        EXPECT_EQ(s.device->Volume(), c.kept) << c.given;
    }

    // Switched off, a muting ad that puts the volume back to 1 must not bring the sound back.
    s.audio.SetEnabled(false);
    s.audio.SetVolume(0.0f);
    s.audio.SetVolume(1.0f);
    EXPECT_EQ(s.audio.Volume(), 1.0f);
    EXPECT_EQ(s.device->Volume(), 0.0f);
    s.audio.SetEnabled(true);
    EXPECT_EQ(s.device->Volume(), 1.0f);

    // A device given later starts at the level in force.
    s.audio.SetEnabled(false);
    s.audio.SetDevice(std::make_unique<NullAudioDevice>());
    EXPECT_EQ(static_cast<NullAudioDevice&>(s.audio.Device()).Volume(), 0.0f);
}

TEST(AudioServiceTest, OneShotsReachTheDeviceAndAnUnknownNameWarnsOnce) {
    Service s;
    EXPECT_TRUE(s.audio.AddClip(ToneSynth::Build("ding", {{880, 880, 0.1f}})));
    EXPECT_FALSE(s.audio.AddClip(Constant("ding", 0.0f, 3))) << "a clip in use is never replaced";
    s.audio.SetClickSound("ding");

    Core::Log::SetQuiet(true);
    const int warnings = Core::Log::WarningCount();
    s.audio.PlayOneShot("ding");
    // The click plays the same clip through the same path, so it counts as the second "ding", for
    // the device as well as in Played.
    s.audio.PlayClick();
    s.audio.PlayOneShot("nope");
    s.audio.PlayOneShot("nope");
    EXPECT_EQ(Core::Log::WarningCount() - warnings, 1);
    EXPECT_EQ(s.device->Plays(), 2);
    EXPECT_EQ(s.audio.Played().at("ding"), 2);
    EXPECT_FALSE(s.audio.Played().contains("nope"));

    // Given no device, the service falls back to silence instead of losing its sounds.
    s.audio.SetDevice(nullptr);
    EXPECT_EQ(s.audio.Device().Name(), "none");
    s.audio.PlayOneShot("ding");
    // The counts belong to the service and outlive a change of device: two from before and one on
    // the silent fallback.
    EXPECT_EQ(s.audio.Played().at("ding"), 3);
}

TEST(MixerTest, SumsThePlayingSoundsAtTheVolumeClipsAndForgetsEndedOnes) {
    const SoundClip loud = Constant("loud", 0.8f, 4);
    const SoundClip soft = Constant("soft", 0.1f, 2);
    Mixer mixer;
    mixer.SetVolume(0.5f);
    mixer.Play(loud, 1.0f);
    mixer.Play(soft, 1.0f);
    // Filled with 9 to show that Mix overwrites the buffer and does not add to what it holds.
    float out[3] = {9, 9, 9};
    mixer.Mix(out, 3);
    // Both sounds at half volume: (0.8 + 0.1) * 0.5 = 0.45. The soft clip has only two samples, so
    // the third is 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(out[0], 0.45f);
    EXPECT_FLOAT_EQ(out[1], 0.45f);
    EXPECT_FLOAT_EQ(out[2], 0.4f) << "the short one has ended";
    EXPECT_EQ(mixer.Playing(), 1u);
    // The loud clip goes on where the last call stopped: three of its four samples are used up, so
    // one is left and the rest is silence.
    mixer.Mix(out, 3);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.0f) << "silence after the last sample";
    EXPECT_EQ(mixer.Playing(), 0u);

    mixer.SetVolume(1.0f);
    mixer.Play(loud, 1.0f);
    // The same clip may sound twice at once, each from its own start; 0.8 + 0.8 = 1.6 is what gets
    // clipped to 1.
    mixer.Play(loud, 1.0f);
    mixer.Mix(out, 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "clipped, not wrapped";
}

TEST(MixerTest, AFullMixerDropsItsOldestSound) {
    const SoundClip a = Constant("a", 0.1f, 8);
    const SoundClip b = Constant("b", 0.2f, 8);
    const SoundClip c = Constant("c", 0.4f, 8);
    Mixer mixer(2);
    mixer.Play(a, 1.0f);
    mixer.Play(b, 1.0f);
    mixer.Play(c, 1.0f);
    float out[1];
    mixer.Mix(out, 1);
    // The levels are chosen so that the sum tells which sound went: 0.2 + 0.4 = 0.6 without a, 0.5
    // without b, and 0.3 if c had been turned away.
    EXPECT_FLOAT_EQ(out[0], 0.6f);
}

TEST(ToneSynthTest, TonesFollowEachOtherAtTheirLengthWithinLevelAndFadeToSilence) {
    const SoundClip clip = ToneSynth::Build("two", {{440, 440, 0.1f, ToneSynth::Wave::Square, 0.5f},
                                                    {0, 0, 0.05f, ToneSynth::Wave::Sine, 0.0f},
                                                    {880, 440, 0.1f, ToneSynth::Wave::Noise, 0.5f}});
    // Each tone's length is cut to whole samples by itself before they are added up, so the
    // expected size is summed the same way. The middle tone, at level 0, is a pause.
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.1f * SoundClip::kSampleRate) * 2 +
                                       static_cast<std::size_t>(0.05f * SoundClip::kSampleRate));
    float peak = 0.0f;
    for (float v : clip.samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.5f);
    EXPECT_EQ(clip.samples.front(), 0.0f) << "no click at the start";
    EXPECT_NEAR(clip.samples.back(), 0.0f, 1e-6f) << "no click at the end";
}

}  // namespace
}  // namespace Engine::Audio
