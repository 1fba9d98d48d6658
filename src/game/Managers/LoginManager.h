#pragma once

#include <string_view>

#include "engine/Time/LocalDateTime.h"
#include "engine/Time/WallClock.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injectable.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::Managers {

// Counts the days in a row on which the game was started: a start 24 to 48 hours after the last
// counted one adds a day, a later one starts the count again at 1, an earlier one changes nothing.
// Runs once per start of the game flow, before the level loads.
class LoginManager final : public Core::Inject::Injectable {
public:
    void Initialize(Domain::GameModel& gameModel);

    // The stored "login_date"; when there is none (or it cannot be read), now is stored and returned.
    Engine::Time::LocalDateTime LoadLastLoginDate(Domain::GameModel& gameModel) const;
    void SaveLoginDate(Domain::GameModel& gameModel, std::string_view date) const;

private:
    Engine::Time::WallClock* _wallClock = nullptr;
    BELLHOP_INJECT(Core::Inject::Injectable, &LoginManager::_wallClock)
};

}  // namespace Game::Managers
