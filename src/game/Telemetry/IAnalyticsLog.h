#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Telemetry {

// Where the game's analytics events go: the publisher's analytics entry point registers itself.
class IAnalyticsLog {
public:
    using ParameterList = std::vector<std::pair<std::string, std::any>>;

    virtual ~IAnalyticsLog() = default;
    virtual void FirebaseLogEvent(std::string_view eventName, const ParameterList& parameters) = 0;
};

}  // namespace Game::Telemetry
