/*
 * Keeps the sound setting in the store, where any number but 0 reads as on, and flushes a change
 * before passing it to the audio service.
 */
#include "game/Domain/SoundSwitch.h"

#include "engine/Audio/AudioService.h"
#include "engine/Store/KeyValueStore.h"

namespace Game::Domain {

bool SoundSwitch::IsSoundOn(const Engine::Store::KeyValueStore& store) {
    return store.GetInt(SoundOnKey, 1) != 0;
}

void SoundSwitch::SetSoundOn(Engine::Audio::AudioService& audio, Engine::Store::KeyValueStore& store, bool on) {
    store.SetInt(SoundOnKey, on ? 1 : 0);
    store.Flush();
    audio.SetEnabled(on);
}

}  // namespace Game::Domain
