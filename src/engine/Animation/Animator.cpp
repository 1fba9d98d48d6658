/*
 * Keeps a state name, a running time and a weight for each layer. Play sets name and time, Update
 * feeds the frame time to Advance, and the getters read the result back. Layer access goes through
 * LayerAt, which throws for a bad index, so the methods that take a layer share one range check.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Engine::Animation {

void Animator::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Field("states", &Animator::states)
        .Field("defaultState", &Animator::defaultState)
        .Field("body", &Animator::body)
        .Field("speed", &Animator::speed);
}

Animator::Animator() {
    WantUpdates(kUpdate);
    layers_[0].weight = 1.0f;
}

const Animator::Layer& Animator::LayerAt(int layer) const {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("Animator: no layer " + std::to_string(layer) + " (layers 0 to " +
                                std::to_string(kLayerCount - 1) + ")");
    return layers_[static_cast<std::size_t>(layer)];
}

Animator::Layer& Animator::LayerAt(int layer) {
    // Reuses the const version's check; casting const away is allowed because this object is not
    // const here.
    return const_cast<Layer&>(static_cast<const Animator*>(this)->LayerAt(layer));
}

void Animator::Play(std::string_view stateName, int layer, float startSeconds) {
    Layer& target = LayerAt(layer);
    // A refused name leaves both state and time untouched, so the running state carries on. An
    // empty list accepts any name.
    if (!states.empty() && std::find(states.begin(), states.end(), stateName) == states.end()) {
        Core::Log::Warning("Animator on '" + Owner().Path() + "': no state '" + std::string(stateName) +
                           "'; it keeps '" + target.state + "'");
        return;
    }
    target.state = std::string(stateName);
    // A negative start is raised to 0.
    target.time = std::max(0.0f, startSeconds);
}

const std::string& Animator::CurrentState(int layer) const {
    return LayerAt(layer).state;
}

float Animator::StateTime(int layer) const {
    return LayerAt(layer).time;
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::LayerWeight(int layer) const {
    return LayerAt(layer).weight;
}

void Animator::Advance(float seconds) {
    // Zero or negative steps are ignored, so time cannot be run backwards from here.
    if (seconds <= 0.0f) return;
    for (Layer& layer : layers_) {
        // Layers without a state stay at their time.
        if (!layer.state.empty()) layer.time += seconds;
    }
}

void Animator::Awake() {
    // A state played before waking is kept instead of being replaced by the default.
    if (!defaultState.empty() && layers_[0].state.empty()) Play(defaultState);
}

void Animator::Update() {
    Scene::World* world = GetWorld();
    // Without a world or runtime the times stand still.
    if (world && world->GetRuntime()) Advance(world->GetRuntime()->FrameDeltaSeconds());
}

}  // namespace Engine::Animation
