#pragma once

#include <functional>
#include <vector>

#include "autoplay/Goal.h"
#include "game/Session/PlayObjects.h"

namespace Game::Managers {
class GameManager;
}

namespace Autoplay {

// Reads the hotel as a player would see it (which spots are open, what piles hold, what things cost,
// which cabins ran out of paper and what the player carries) and lists what is worth doing now, best
// first: serve a waiting desk, clean a dirty room, fetch paper from the store for the cabins that ran
// out (as many rolls as cabins wait and the player can carry) and then bring it round, pick up cash, pay off
// a room or a toilet block, staff, the reception's upgrade, an area or the elevator (cheapest first), ride the
// bought elevator, and otherwise wait by the desk. It changes nothing.
class GoalPicker {
public:
    using Avoided = std::function<bool(const Goal&)>;

    // What the game manager does not list: the staff for hire and the store spot's radius.
    using Staff = Game::Session::PlayObjects::Staff;

    // Every goal open now, best first; waiting is always the last. Goals `avoided` answers true for are
    // left out.
    static std::vector<Goal> Candidates(const Game::Managers::GameManager& manager, const glm::vec3& player,
                                        const Avoided& avoided, const Staff& staff);
    static std::vector<Goal> Candidates(const Game::Managers::GameManager& manager, const glm::vec3& player,
                                        const Avoided& avoided);
    // What is still to pay at a buy or upgrade spot of a room, a toilet block, a cleaner, a loader, the
    // reception, an area or the elevator; 0 when nothing is (bought, maxed, or not such a spot).
    static int PriceOwed(const Game::Managers::GameManager& manager, const Game::Level::Core::ItemController* spot,
                         const Staff& staff);
    static int PriceOwed(const Game::Managers::GameManager& manager, const Game::Level::Core::ItemController* spot);
    // Rolls of paper the player carries.
    static int CarriedPaper(const Game::Managers::GameManager& manager);
    // Whether the spot is in the manager's list, where the player's idle state finds it.
    static bool IsRegistered(const Game::Managers::GameManager& manager, const Game::Level::Core::ItemController* item);
};

}  // namespace Autoplay
