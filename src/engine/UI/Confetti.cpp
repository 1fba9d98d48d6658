/*
 * Keeps the time of a celebration in elapsed, which is also its state: Play sets it to zero,
 * Update adds frame time, and a negative value means idle.
 */
#include "engine/UI/Confetti.h"

#include "engine/Runtime.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

Confetti::Confetti() {
    WantUpdates(kUpdate);
}

void Confetti::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Confetti>("Confetti")
        .Field("pieces", &Confetti::pieces)
        .Field("coins", &Confetti::coins)
        .Field("coinsTo", &Confetti::coinsTo)
        .Field("duration", &Confetti::duration)
        .Field("playOnEnable", &Confetti::playOnEnable);
}

void Confetti::Play() {
    // Calling this during a play starts it over.
    elapsed = 0.0f;
}

void Confetti::OnEnable() {
    if (playOnEnable) Play();
}

void Confetti::Update() {
    if (elapsed < 0.0f) return;
    // Screens run on while the game's time stands still.
    Scene::World* world = GetWorld();
    elapsed += world && world->GetRuntime() ? world->GetRuntime()->UnscaledFrameDeltaSeconds() : 0.0f;
    // Back to -1, so later updates return early until the next Play.
    if (elapsed >= duration) elapsed = -1.0f;
}

}  // namespace Engine::UI
