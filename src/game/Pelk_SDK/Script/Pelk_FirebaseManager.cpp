/*
 * Counts a delay down in frame time, then asks the engine's analytics sink to check its
 * dependencies, and turns typed parameter lists into events for that sink. The first instance to
 * awake claims the static pointer and becomes the log of GameAnalytics; its OnDestroy gives both
 * up. Awake has to come before Update, which tests that claim and runs down the wait Awake set.
 * Logging takes a path of its own: it looks the sink up through the world at each call and waits
 * neither for the countdown nor for `app`.
 */
#include "game/Pelk_SDK/Script/Pelk_FirebaseManager.h"

#include <cstdint>

#include "engine/Analytics/AnalyticsSink.h"
#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "game/Telemetry/GameAnalytics.h"

namespace Pelk_SDK::Script {

using Engine::Core::Log;

namespace {

// The value as the analytics service takes it, or none for an unsupported type.
bool ToValue(const std::any& value, Engine::Analytics::Parameter& out) {
    // The pointer form of any_cast answers null on a mismatch instead of throwing, and it matches
    // the exact stored type without converting: a bool or an unsigned fits no branch and is
    // refused.
    if (const auto* i = std::any_cast<int>(&value)) {
        out.value = static_cast<std::int64_t>(*i);
    } else if (const auto* l = std::any_cast<std::int64_t>(&value)) {
        out.value = *l;
    } else if (const auto* f = std::any_cast<float>(&value)) {
        out.value = static_cast<double>(*f);
    } else if (const auto* d = std::any_cast<double>(&value)) {
        out.value = *d;
    } else if (const auto* s = std::any_cast<std::string>(&value)) {
        out.value = *s;
    } else if (const auto* c = std::any_cast<const char*>(&value); c && *c) {
        // Reached only with a non-null pointer: a stored null fails the test above and is refused,
        // as a string must not be built from null.
        out.value = std::string(*c);
    } else {
        return false;
    }
    return true;
}

}  // namespace

Pelk_FirebaseManager::Pelk_FirebaseManager() {
    WantUpdates(kUpdate);
}

void Pelk_FirebaseManager::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<Pelk_FirebaseManager>("Pelk_FirebaseManager")
        .Field("firebaseInitDelay", &Pelk_FirebaseManager::firebaseInitDelay);
}

void Pelk_FirebaseManager::Awake() {
    if (instance && instance != this) {
        if (Engine::Scene::World* world = GetWorld()) world->Destroy(Owner());
        return;
    }
    instance = this;
    Game::Telemetry::GameAnalytics::SetLog(this);
    _untilInit = firebaseInitDelay;
}

void Pelk_FirebaseManager::OnDestroy() {
    // A duplicate destroyed by Awake ends here as well and must leave the first one's claim alone.
    if (instance != this) return;
    instance = nullptr;
    if (Game::Telemetry::GameAnalytics::Log() == this) Game::Telemetry::GameAnalytics::SetLog(nullptr);
}

Engine::Analytics::AnalyticsSink* Pelk_FirebaseManager::Sink() const {
    Engine::Scene::World* world = GetWorld();
    return world && world->GetRuntime() ? &world->GetRuntime()->GetAnalytics() : nullptr;
}

void Pelk_FirebaseManager::Update() {
    if (_started || instance != this) return;
    Engine::Scene::World* world = GetWorld();
    // Without a world or runtime no time passes, so the wait stands still. With a delay of 1.0 and
    // frames of 0.25 s, the fourth update reaches 0 and starts the service; a delay of zero starts
    // it on the first.
    _untilInit -= world && world->GetRuntime() ? world->GetRuntime()->FrameDeltaSeconds() : 0.0f;
    if (_untilInit > 0.0f) return;
    // Set before the sink is looked up, so an instance makes one attempt, however it ends.
    _started = true;
    Engine::Analytics::AnalyticsSink* sink = Sink();
    if (!sink) return;
    sink->CheckAndFixDependencies([this, sink](Engine::Analytics::DependencyStatus status) {
        if (status == Engine::Analytics::DependencyStatus::Available)
            app = sink;
        else
            Log::Error("Could not resolve all Firebase dependencies: unavailable");
    });
}

void Pelk_FirebaseManager::FirebaseLogEvent(std::string_view eventName, const ParameterList& parameters) {
    if (eventName.empty()) {
        Log::Warning("FirebaseLogEvent: eventName cannot be empty.");
        return;
    }
    std::vector<Engine::Analytics::Parameter> kept;
    kept.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        // The zero only fills the slot; ToValue replaces it, or the parameter is dropped.
        Engine::Analytics::Parameter parameter{name, std::int64_t{0}};
        if (!ToValue(value, parameter)) {
            Log::Warning("FirebaseLogEvent: Unsupported parameter type for key '" + name + "'");
            continue;
        }
        kept.push_back(std::move(parameter));
    }
    if (Engine::Analytics::AnalyticsSink* sink = Sink()) sink->LogEvent(eventName, kept);
    Log::Info("Firebase Event Logged: " + std::string(eventName) + " with " + std::to_string(kept.size()) +
              " parameters.");
}

}  // namespace Pelk_SDK::Script
