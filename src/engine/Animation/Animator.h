#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Animation {

// What a character's body is doing, as data for the renderer; it holds no clips and poses nothing
// itself. The renderer reads, each frame:
// - per layer: CurrentState(layer) (a state name, empty for none), StateTime(layer) (seconds since
//   the state started, including the offset it was played from) and LayerWeight(layer) (0..1);
//   layer 0 is the body (weight 1 unless set), layer 1 the carrying pose of the arms (weight 0
//   until set), blended over layer 0 by its weight;
// - Body(): the look to draw the character with (empty: the default look);
// - `speed`: how fast the character walks, in units per second, so that a walk cycle can match
//   its stride to the ground; it does not change StateTime.
// The state times advance by the frame time while the component is enabled and its object active.
class Animator : public Scene::Component {
public:
    static constexpr int kLayerCount = 4;

    static void Register(Scene::ComponentRegistry& registry);

    Animator();

    // Known state names; when the list is not empty, Play() of any other name is refused with a
    // warning (a mistyped name would otherwise freeze the character in its old state).
    std::vector<std::string> states;
    // Played on layer 0 when the component wakes, if not empty.
    std::string defaultState;
    std::string body;
    float speed = 0.0f;

    // Starts `stateName` on `layer`, `startSeconds` into it, and applies it at once: the state
    // and its time read back immediately. Playing the state that runs restarts it. Throws
    // std::out_of_range for a layer outside 0..kLayerCount-1.
    void Play(std::string_view stateName, int layer = 0, float startSeconds = 0.0f);
    const std::string& CurrentState(int layer = 0) const;
    float StateTime(int layer = 0) const;
    // Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    void SetBody(std::string bodyName) { body = std::move(bodyName); }
    const std::string& Body() const { return body; }

    // Advances every layer's state time; the frame hook does this with the frame time.
    void Advance(float seconds);

    void Awake() override;
    void Update() override;

private:
    struct Layer {
        std::string state;
        float time = 0.0f;
        float weight = 0.0f;
    };

    const Layer& LayerAt(int layer) const;
    Layer& LayerAt(int layer);

    std::array<Layer, kLayerCount> layers_;
};

}  // namespace Engine::Animation
