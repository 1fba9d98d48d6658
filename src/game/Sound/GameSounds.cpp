/*
 * Builds the game's sound clips from short tone sequences and hands them to the audio service
 * under the names declared in GameSounds. Install is the way in: it adds the clips, names the
 * button click and applies the saved sound switch. Players of a sound refer to it by the same
 * constants, so a clip and its callers stay matched as long as both use them.
 */
#include "game/Sound/GameSounds.h"

#include <string>

#include "engine/Audio/AudioService.h"
#include "engine/Audio/ToneSynth.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Domain/SoundSwitch.h"

namespace Game::Sound {

namespace {

using Engine::Audio::ToneSynth;
using Wave = ToneSynth::Wave;

// Each clip is one list of tones, and its name is copied into a string because the constants are
// string views. A new sound needs a constant in the header and a clip here.
void AddAll(Engine::Audio::AudioService& audio) {
    // Notes of C major around C6: bright and short, so that frequent sounds stay pleasant.
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::Cash), {{1568, 1568, 0.05f, Wave::Triangle, 0.45f},
                                                                   {2093, 2093, 0.11f, Wave::Triangle, 0.45f}}));
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::Payment), {{1200, 900, 0.03f, Wave::Sine, 0.3f}}));
    // The pitches 523, 659, 784 and 1047 Hz are C5, E5, G5 and C6, a rising C major chord whose
    // last note is held longest.
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::Purchase), {{523, 523, 0.07f, Wave::Square, 0.18f},
                                                                       {659, 659, 0.07f, Wave::Square, 0.18f},
                                                                       {784, 784, 0.07f, Wave::Square, 0.18f},
                                                                       {1047, 1047, 0.2f, Wave::Square, 0.18f}}));
    // The same chord begun one note lower, at G4 (392 Hz), with a longer last note, which keeps it
    // apart from the purchase sound.
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::LevelUp), {{392, 392, 0.1f, Wave::Triangle, 0.5f},
                                                                      {523, 523, 0.1f, Wave::Triangle, 0.5f},
                                                                      {659, 659, 0.1f, Wave::Triangle, 0.5f},
                                                                      {784, 784, 0.1f, Wave::Triangle, 0.5f},
                                                                      {1047, 1047, 0.4f, Wave::Triangle, 0.5f}}));
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::AdReward), {{800, 2400, 0.25f, Wave::Sine, 0.4f},
                                                                       {2093, 2093, 0.08f, Wave::Triangle, 0.4f},
                                                                       {2637, 2637, 0.2f, Wave::Triangle, 0.4f}}));
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::Button), {{700, 500, 0.025f, Wave::Triangle, 0.35f}}));
    audio.AddClip(ToneSynth::Build(std::string(GameSounds::Approve), {{880, 880, 0.12f, Wave::Sine, 0.5f},
                                                                      {1319, 1319, 0.3f, Wave::Sine, 0.5f}}));
}

}  // namespace

void GameSounds::Install(Engine::Audio::AudioService& audio, const Engine::Store::KeyValueStore& store) {
    AddAll(audio);
    audio.SetClickSound(std::string(Button));
    // The saved switch is read once, at this call; nothing here watches the store for later
    // changes.
    audio.SetEnabled(Domain::SoundSwitch::IsSoundOn(store));
}

}  // namespace Game::Sound
