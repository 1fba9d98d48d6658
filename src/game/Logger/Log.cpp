/*
 * Passes messages on to the engine's log. Only Info reads IsLogsEnabled, and it does so on each
 * call, so a change applies from the next message.
 */
#include "game/Logger/Log.h"

#include "engine/Core/Log.h"

namespace Game::Logger {

void Log::Info(std::string_view message) {
    if (IsLogsEnabled) Engine::Core::Log::Info(message);
}

void Log::Warning(std::string_view message) {
    Engine::Core::Log::Warning(message);
}

void Log::Error(std::string_view message) {
    Engine::Core::Log::Error(message);
}

void Log::Exception(const std::exception& exception) {
    Engine::Core::Log::Exception(exception);
}

}  // namespace Game::Logger
