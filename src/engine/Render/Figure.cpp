/*
 * Exposes a jointed figure's parts to scene files, copies them and tells which limb a part plays.
 * Cloning takes two steps over the same references: Clone copies them as they are, then
 * RemapReferences passes each one through the clone map. A new reference field must therefore be
 * added to Register, Clone and RemapReferences alike.
 */
#include "engine/Render/Figure.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"

namespace Engine::Render {

void Figure::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Figure>("Figure")
        .Field("body", &Figure::body)
        .Field("animator", &Figure::animator)
        .Field("legs", &Figure::legs)
        .Field("legLeft", &Figure::legLeft)
        .Field("legRight", &Figure::legRight)
        .Field("armLeft", &Figure::armLeft)
        .Field("armRight", &Figure::armRight)
        .Field("torso", &Figure::torso)
        .Field("head", &Figure::head)
        .Field("walkSpeed", &Figure::walkSpeed)
        .Field("keepClear", &Figure::keepClear);
}

std::unique_ptr<Scene::Component> Figure::Clone() const {
    auto copy = std::make_unique<Figure>();
    copy->body = body;
    copy->animator = animator;
    copy->legs = legs;
    copy->legLeft = legLeft;
    copy->legRight = legRight;
    copy->armLeft = armLeft;
    copy->armRight = armRight;
    copy->torso = torso;
    copy->head = head;
    copy->walkSpeed = walkSpeed;
    copy->keepClear = keepClear;
    copy->SetEnabled(Enabled());
    return copy;
}

void Figure::RemapReferences(const Scene::CloneMap& map) {
    body.Remap(map);
    animator.Remap(map);
    legs.Remap(map);
    legLeft.Remap(map);
    legRight.Remap(map);
    armLeft.Remap(map);
    armRight.Remap(map);
    torso.Remap(map);
    head.Remap(map);
}

// Compared by address, the first match winning: a child named as both `legs` and `legLeft` is
// Legs. The torso and head are not tested, so they come out as Upper like unnamed children.
Figure::Limb Figure::LimbOf(const Scene::GameObject& child) const {
    const Scene::GameObject* c = &child;
    if (c == legs.Get()) return Limb::Legs;
    if (c == legLeft.Get()) return Limb::LegLeft;
    if (c == legRight.Get()) return Limb::LegRight;
    if (c == armLeft.Get()) return Limb::ArmLeft;
    if (c == armRight.Get()) return Limb::ArmRight;
    return Limb::Upper;
}

}  // namespace Engine::Render
