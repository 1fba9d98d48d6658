/*
 * Times a short show and turns the elapsed seconds into scale, puff and rise. Play sets `elapsed`
 * to 0, Update adds the frame's time and ends the show at `duration` by putting it back to -1, and
 * Scale, Puff and Rise only read it.
 */
#include "engine/Render/Pop.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Core/JsonGlm.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/EnumJson.h"

namespace Engine::Render {

namespace {

// The standard out-back curve: past 1 a little, then back.
float OutBack(float t) {
    // Gives 0 at t = 0 and 1 at t = 1, with a peak of about 1.1 near t = 0.58.
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

constexpr std::pair<Pop::Kind, const char*> kKindNames[] = {{Pop::Kind::Bounce, "bounce"},
                                                            {Pop::Kind::Sparkle, "sparkle"}};

}  // namespace

void from_json(const nlohmann::json& json, Pop::Kind& out) {
    UI::ReadEnumName(json, out, kKindNames);
}

Pop::Pop() {
    WantUpdates(kUpdate);
}

void Pop::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Pop>("Pop")
        .Field("kind", &Pop::kind)
        .Field("duration", &Pop::duration)
        .Field("from", &Pop::from)
        .Field("puffColor", &Pop::puffColor)
        .Field("puffRadius", &Pop::puffRadius);
}

std::unique_ptr<Scene::Component> Pop::Clone() const {
    // `elapsed` is left at its default, so a clone of a playing show starts out not playing.
    auto copy = std::make_unique<Pop>();
    copy->kind = kind;
    copy->duration = duration;
    copy->from = from;
    copy->puffColor = puffColor;
    copy->puffRadius = puffRadius;
    copy->SetEnabled(Enabled());
    return copy;
}

void Pop::Play() {
    elapsed = 0.0f;
}

void Pop::OnEnable() {
    // An effect object is switched on to play it.
    if (kind == Kind::Sparkle) Play();
}

void Pop::Update() {
    if (elapsed < 0.0f) return;
    Scene::World* world = GetWorld();
    // Without a world or a runtime no time passes and a running show stays where it is.
    const float dt = world && world->GetRuntime() ? world->GetRuntime()->FrameDeltaSeconds() : 0.0f;
    elapsed += dt;
    if (elapsed < duration) return;
    elapsed = -1.0f;
    if (kind == Kind::Sparkle) Owner().SetActive(false);
}

float Pop::ScaleAt(float t) const {
    // Outside the show, and for a duration of 0 or less, the shapes keep their full size; this
    // also keeps a zero divisor out of the next line.
    if (t < 0.0f || t >= duration || duration <= 0.0f) return 1.0f;
    const float u = std::clamp(t / duration, 0.0f, 1.0f);
    if (kind == Kind::Sparkle) {
        // Up fast, hold, then away.
        return u < 0.25f ? OutBack(u / 0.25f) : 1.0f - std::pow((u - 0.25f) / 0.75f, 2.0f);
    }
    // The bounce takes the first two thirds of the show.
    const float b = std::min(u / 0.66f, 1.0f);
    // With `from` at 0.55 the scale peaks near 0.55 + 0.45 * 1.1 = 1.045 and rests at 1 once u
    // reaches 0.66.
    return from + (1.0f - from) * OutBack(b);
}

float Pop::Scale() const {
    return ScaleAt(elapsed);
}

float Pop::Puff() const {
    if (kind != Kind::Bounce || !Playing()) return -1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

float Pop::Rise() const {
    if (kind != Kind::Sparkle || !Playing()) return 0.0f;
    return 0.9f * std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace Engine::Render
