#pragma once

namespace Game::Modules::UINotificationModule {

// The kinds of floating notice; the locked-spot notice is the only one.
enum class UINotificationType { None = 0, AreaLocked = 1 };

}  // namespace Game::Modules::UINotificationModule
