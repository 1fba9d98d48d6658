/*
 * Answers from the given device whether this is a debug build, and whether an iPad runs it.
 */
#include "game/GameConstants.h"

#include "engine/Core/Device.h"

namespace Game {

bool GameConstants::IsDebugBuild(const Engine::Core::Device& device) { return device.IsDebugBuild(); }

bool GameConstants::IsDeveloperIPad(const Engine::Core::Device& device) {
    return IsDebugBuild(device) && device.Model().starts_with("iPad");
}

}  // namespace Game
