#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Scene {
class GameObject;
}

namespace Game::Validation {

// Bakes the hotel's floor on its own and checks that every spot, queue place, guest point, cabin seat
// and staff home lies on it, so that no character is ever sent where it cannot stand.
class NavigationCheck {
public:
    // Takes the loaded (not yet played) roots; one line per problem.
    static std::vector<std::string> Check(std::vector<std::unique_ptr<Engine::Scene::GameObject>> roots,
                                          const std::string& fileLabel);
};

}  // namespace Game::Validation
