#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Analytics {
class AnalyticsSink;
}

namespace Pelk_SDK::Script {

// The publisher's analytics entry point: starts the analytics service after a delay and logs events
// with typed parameters. One instance for the run; a second one removes its own object.
class Pelk_FirebaseManager : public Engine::Scene::Component {
public:
    using ParameterList = std::vector<std::pair<std::string, std::any>>;

    Pelk_FirebaseManager();
    static void Register(Engine::Scene::ComponentRegistry& registry);

    static inline Pelk_FirebaseManager* instance = nullptr;
    // Logs through the instance; nothing without one (tests, a game made without the publisher).
    static void LogEvent(std::string_view eventName, const ParameterList& parameters = {});

    // A parameter is kept when its value is a whole number (int, 64-bit), a floating-point number
    // (float, double) or a text (std::string, const char*); anything else, or no value, is left out
    // with a warning naming its key. The event goes out whether or not the service has started.
    void FirebaseLogEvent(std::string_view eventName, const ParameterList& parameters = {});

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
