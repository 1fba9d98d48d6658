#include "game/Managers/LoginManager.h"

#include <chrono>
#include <string>

#include "game/Domain/GameModel.h"
#include "game/GameConstants.h"
#include "game/Logger/Log.h"

namespace Game::Managers {

using Engine::Time::LocalDateTime;

void LoginManager::Initialize(Domain::GameModel& gameModel) {
    const LocalDateTime last = LoadLastLoginDate(gameModel);
    const LocalDateTime now = _wallClock->LocalNow();
    // Whole 24-hour periods, truncated toward zero.
    const auto days = std::chrono::duration_cast<std::chrono::days>(now - last).count();
    if (days == 1) {
        gameModel.SaveLoginDay();
        SaveLoginDate(gameModel, now.ToText());
    } else if (days >= 2) {
        gameModel.ResetLoginDays();
        SaveLoginDate(gameModel, now.ToText());
    } else if (last > now) {
        // A reference in the future (the clock was set back) would hold the count still until the
        // clock catches up, for days or years; it moves to now and the count stays.
        Logger::Log::Warning("the last login " + last.ToText() + " is later than now " + now.ToText() +
                             "; counting login days from now");
        SaveLoginDate(gameModel, now.ToText());
    }
}

LocalDateTime LoginManager::LoadLastLoginDate(Domain::GameModel& gameModel) const {
    const std::string text = gameModel.Store().GetString(GameConstants::kLoginDate);
    if (!text.empty()) {
        if (auto date = LocalDateTime::Parse(text)) return *date;
        // Counting from a date nobody can read would be a guess; the count stays, the days start
        // again from now.
        Logger::Log::Warning("the saved \"" + std::string(GameConstants::kLoginDate) + "\" \"" + text +
                             "\" is not a date; counting login days from now");
    }
    const LocalDateTime now = _wallClock->LocalNow();
    SaveLoginDate(gameModel, now.ToText());
    return now;
}

void LoginManager::SaveLoginDate(Domain::GameModel& gameModel, std::string_view date) const {
    auto& store = gameModel.Store();
    store.SetString(GameConstants::kLoginDate, date);
    store.Flush();
}

}  // namespace Game::Managers
