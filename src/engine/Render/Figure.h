#pragma once

#include <memory>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"

namespace Engine::Animation {
class Animator;
}

namespace Engine::Render {

// What a jointed figure is made of, for the renderer to pose it from its animator at draw time:
// the body (whose children are the figure's parts) and which child plays which limb. Children of
// the body that are named nowhere here move with the upper body. The game's character views fill
// it; scene files may too.
class Figure : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    enum class Limb { Upper, Legs, LegLeft, LegRight, ArmLeft, ArmRight };

    // Made in code by the views as often as read from scenes: copied and remapped without the
    // registry, so that an object holding one made in code can still be cloned.
    std::unique_ptr<Scene::Component> Clone() const override;
    void RemapReferences(const Scene::CloneMap& map) override;

    // The limb that `child` (a child of the body) plays.
    Limb LimbOf(const Scene::GameObject& child) const;

    Scene::Ref<Scene::GameObject> body;  // none: the figure's own object
    Scene::Ref<Animation::Animator> animator;
    // Both legs in one shape, drawn as two jointed legs; or one object per leg.
    Scene::Ref<Scene::GameObject> legs;
    Scene::Ref<Scene::GameObject> legLeft;
    Scene::Ref<Scene::GameObject> legRight;
    // Without arms the figure gets sleeves in the torso's colour and hands in the head's.
    Scene::Ref<Scene::GameObject> armLeft;
    Scene::Ref<Scene::GameObject> armRight;
    // Their shapes give the figure's proportions.
    Scene::Ref<Scene::GameObject> torso;
    Scene::Ref<Scene::GameObject> head;
    float walkSpeed = 3.6f;  // units per second; sets the walk cycle's rate
    bool keepClear = false;  // signs over the world are never drawn over this figure
};

}  // namespace Engine::Render
