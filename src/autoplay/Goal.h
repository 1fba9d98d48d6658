#pragma once

#include <glm/glm.hpp>

namespace Game::Level::Core {
class ItemController;
}

namespace Autoplay {

// What the bot walks to, in the order it cares about them.
enum class GoalKind {
    None = 0,
    ServeDesk,    // stand on a desk whose guest waits for the player
    Clean,        // stand on a dirty furniture spot
    Deliver,      // stop next to a cabin that ran out, carrying paper
    Fetch,        // stop on the store's paper spot (one roll per stop)
    CollectCash,  // walk through a pile that holds cash
    Pay,          // stand on a buy or upgrade spot the wallet can pay off
    Ride,         // step into the bought elevator, to the hotels list
    Wait,         // nothing to do: stand by the desk
    StepOff,      // walk a step off a store spot, to stop on it again
};

inline constexpr int kGoalKinds = static_cast<int>(GoalKind::StepOff) + 1;

// One place to go to and what to do there.
struct Goal {
    GoalKind kind = GoalKind::None;
    // The spot; none for waiting, the store's spots and stepping off.
    Game::Level::Core::ItemController* item = nullptr;
    glm::vec3 position{0.0f};
    // Inside it the spot takes the player.
    float radius = 0.0f;
    // Stand still there (a stay on the spot) rather than walk through.
    bool stand = false;
    // Among goals of one kind, the lower first: the kind of place paid for, then the price or distance.
    float rank = 0.0f;

    bool Same(const Goal& other) const {
        return kind == other.kind && item == other.item && position == other.position;
    }
};

}  // namespace Autoplay
