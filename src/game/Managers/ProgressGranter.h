#pragma once

#include <map>
#include <optional>

#include "game/Core/Observer/OneListener.h"

namespace Game::Level::Core {
class LevelView;
}
namespace Game::Managers {

class GameManager;

// Turns arriving progress icons into saved progress and raises the hotel level when the threshold
// of the current level is met: at most one level per point.
class ProgressGranter {
public:
    ProgressGranter(Managers::GameManager& gameManager, Level::Core::LevelView& levelView);

    // One icon reached the bar.
    void GrantOnePoint();
    // The level check alone, with progress already saved: raises the level by one when the
    // threshold of the current level is met and the hotel has a level above it.
    void CheckIfReachNewLvl(int progress);
    // The application quits with the room-upgrade screen open: its progress reward is saved at once,
    // without icons, events or the level-up screen.
    void ApplyUpgradeRewardOnQuit(int reward);

    // Reads the reward of every area now and answers from these from then on: the areas are
    // disposed before the points still flying are granted when the hotel is left.
    void KeepRewards();

    // The level rose; the argument is its reward, paid when the level-up screen closes.
    Core::Observer::OneListener<int> LEVEL_UP;

private:
    // The level the hotel rises to with this progress, or 0 when it stays.
    int NextLvl(int progress) const;
    // The reward of the area that opens at `lvl`; 0 with a warning when none does.
    int LvlReward(int lvl) const;

    Managers::GameManager& _gameManager;
    Level::Core::LevelView& _levelView;
    std::optional<std::map<int, int>> _keptRewards;  // level -> reward
};

}  // namespace Game::Managers
