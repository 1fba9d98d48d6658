#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Scene {
class GameObject;
}

namespace Game::Validation {

// The rules a hotel scene must keep beyond what the scene loader checks: a root level view, areas
// with their own TargetLvl and Number (each keys a table), rooms, toilet blocks, cleaners, loaders and
// the supply store in an existing area, hiding walls that name an existing neighbour, each neighbour
// once per area, and supplies that can be had: one store spot per kind, and pick-up spots, cabins and
// loaders of a real kind, each loader's kind handed out by the store. Works on a scene that is only
// loaded (its views have not awoken) as well as on one in play.
class HotelValidator {
public:
    // One line per problem, "file: object 'path': field 'name': problem"; empty when the hotel
    // keeps every rule.
    static std::vector<std::string> Check(
        const std::vector<std::unique_ptr<Engine::Scene::GameObject>>& roots, const std::string& fileLabel);
};

}  // namespace Game::Validation
