/*
 * Adds progress to the saved model, compares the total with the threshold of the current level and
 * raises the level by at most one per call. GrantOnePoint announces the changes through the game
 * manager and LEVEL_UP, while the quit path only writes to the model. Rewards come from the game
 * manager's areas, or from the copy KeepRewards took of them.
 */
#include "game/Managers/ProgressGranter.h"

#include <string>
#include <utility>

#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"

namespace Game::Managers {

ProgressGranter::ProgressGranter(Managers::GameManager& gameManager, Level::Core::LevelView& levelView)
    : _gameManager(gameManager), _levelView(levelView) {}

void ProgressGranter::GrantOnePoint() {
    Domain::GameModel& model = _gameManager.Model;
    const int progress = model.LoadProgress() + 1;
    model.SaveProgress(progress);
    _gameManager.FireProgressChanged(progress);
    CheckIfReachNewLvl(progress);
    model.Save();
    model.SetChanged();
}

void ProgressGranter::CheckIfReachNewLvl(int progress) {
    const int lvl = NextLvl(progress);
    if (lvl == 0) return;
    // lvl is already the new level, so the reward is looked up under the one just left: rising
    // from 2 to 3 reads the area keyed 2.
    const int reward = LvlReward(lvl - 1);
    _gameManager.Model.SaveLvl(lvl);
    _gameManager.FireLevelChanged(lvl);
    LEVEL_UP.Invoke(reward);
}

void ProgressGranter::ApplyUpgradeRewardOnQuit(int reward) {
    Domain::GameModel& model = _gameManager.Model;
    const int progress = model.LoadProgress() + reward;
    model.SaveProgress(progress);
    const int lvl = NextLvl(progress);
    // Quitting forfeits the level's cash reward: no level-up screen opens to pay it.
    if (lvl != 0) model.SaveLvl(lvl);
    model.Save();
    model.SetChanged();
}

int ProgressGranter::NextLvl(int progress) const {
    const int lvl = _gameManager.Model.LoadLvl();
    // Meeting the threshold exactly is enough: with a maximum of 10, progress 10 rises and 9
    // stays.
    if (_levelView.MaxProgress(lvl) > progress) return 0;
    if (lvl + 1 > _levelView.MaxLevels()) return 0;
    return lvl + 1;
}

void ProgressGranter::KeepRewards() {
    std::map<int, int> rewards;
    for (const auto& [lvl, area] : _gameManager.AreasMap) {
        if (area) rewards[lvl] = area->Config().Reward;
    }
    _keptRewards = std::move(rewards);
}

int ProgressGranter::LvlReward(int lvl) const {
    std::optional<int> reward;
    // Once rewards are kept, the area table is not consulted again, even for a level the copy
    // lacks.
    if (_keptRewards) {
        if (const auto kept = _keptRewards->find(lvl); kept != _keptRewards->end()) reward = kept->second;
    } else if (const auto it = _gameManager.AreasMap.find(lvl);
               it != _gameManager.AreasMap.end() && it->second) {
        reward = it->second->Config().Reward;
    }
    if (!reward) {
        // Rising to the last level may open nothing new: the hotel simply has no area left.
        if (lvl + 1 == _levelView.MaxLevels()) return 0;
        Logger::Log::Warning("No area opens at level " + std::to_string(lvl) + "; its level reward is 0");
        return 0;
    }
    return *reward;
}

}  // namespace Game::Managers
