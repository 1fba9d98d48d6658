#pragma once

#include <string_view>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "game/Telemetry/IAnalyticsLog.h"

namespace Engine::Analytics {
class AnalyticsSink;
}

namespace Pelk_SDK::Script {

// The publisher's analytics entry point: starts the analytics service after a delay and logs events
// with typed parameters. One instance for the run, which the game's analytics send through; a
// second one removes its own object.
class Pelk_FirebaseManager : public Engine::Scene::Component, public Game::Telemetry::IAnalyticsLog {
public:
    Pelk_FirebaseManager();
    static void Register(Engine::Scene::ComponentRegistry& registry);

    static inline Pelk_FirebaseManager* instance = nullptr;

    // A parameter is kept when its value is a whole number (int, 64-bit), a floating-point number
    // (float, double) or a text (std::string, const char*); anything else, or no value, is left out
    // with a warning naming its key. The event goes out whether or not the service has started.
    void FirebaseLogEvent(std::string_view eventName, const ParameterList& parameters = {}) override;

    // Seconds before the service is started.
    float firebaseInitDelay = 1.0f;
    // The service once its dependency check has answered "available".
    Engine::Analytics::AnalyticsSink* app = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Analytics::AnalyticsSink* Sink() const;

    float _untilInit = 0.0f;
    bool _started = false;
};

}  // namespace Pelk_SDK::Script
