#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"

namespace Engine::UI {

class RectTransform;

// A celebration drawn over its widget's rectangle for a moment: `pieces` bits of coloured paper
// rain down through it, and `coins` banknotes fly from its centre to `coinsTo` along arcs, one
// after the other. Plays when its object is switched on (with `playOnEnable`) or on Play; the
// front end draws it, headless runs only keep its time.
class Confetti : public Scene::Component {
public:
    Confetti();
    static void Register(Scene::ComponentRegistry& registry);

    void Play();
    bool Playing() const { return elapsed >= 0.0f && elapsed < duration; }
    // Seconds each coin flies, and between two coins leaving.
    static constexpr float kCoinFlight = 0.65f;
    static constexpr float kCoinGap = 0.06f;

    void OnEnable() override;
    void Update() override;

    int pieces = 70;
    int coins = 0;
    Scene::Ref<RectTransform> coinsTo;
    float duration = 2.4f;
    bool playOnEnable = true;
    // Seconds since it started, below 0 when not playing.
    float elapsed = -1.0f;
};

}  // namespace Engine::UI
