#pragma once

#include <functional>
#include <vector>

#include "game/Autoplay/Goal.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Autoplay {

// Reads the hotel as a player would see it (which spots are open, what piles hold, what things cost
// and what the wallet holds) and lists what is worth doing now, best first: serve a waiting desk,
// clean a dirty room, pick up cash, pay off a room, the reception's upgrade or an area (cheapest
// first), and otherwise wait by the desk. It changes nothing.
class GoalPicker {
public:
    using Avoided = std::function<bool(const Goal&)>;

    // Every goal open now, best first; waiting is always the last. Goals `avoided` answers true for are
    // left out.
    static std::vector<Goal> Candidates(const Managers::GameManager& manager, const glm::vec3& player,
                                        const Avoided& avoided);
    // What is still to pay at a buy or upgrade spot of a room, the reception or an area; 0 when nothing
    // is (bought, maxed, or not such a spot).
    static int PriceOwed(const Managers::GameManager& manager, const Level::Core::ItemController* spot);
    // Whether the spot is in the manager's list, where the player's idle state finds it.
    static bool IsRegistered(const Managers::GameManager& manager, const Level::Core::ItemController* item);
};

}  // namespace Game::Autoplay
